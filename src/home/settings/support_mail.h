#pragma once

#include <string>

// The "mailto:" link of a letter to the support, with what they need to know of the game and the device.
// `account_id` is empty for a player who is not signed in.
std::string SupportMailUrl(const std::string& account_id);
