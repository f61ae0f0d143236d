#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Nothing unless the whole text is a decimal number that fits.
std::optional<int> ParseInt(std::string_view text);

std::string ToUpper(std::string text);  // ASCII letters only
