#pragma once

#include <string>
#include <vector>

// What has been sent to the analytics service from this data folder, oldest first: an event's name, then its
// parameters, as in "level_start level_name=level_1".
std::vector<std::string> LoggedEvents();
