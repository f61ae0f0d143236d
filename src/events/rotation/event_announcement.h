#pragma once

#include <functional>
#include <string>

class Text;
class VHLayer;

// The countdown on a rotating event's announcement. An event that ends while its announcement shows, as the
// developer panel can end it, takes the announcement along, whose button would lead to an ended board.
void RunEventCountdown(VHLayer& announcement, Text& label, std::function<std::string()> time_left,
                       std::function<bool()> is_open);
