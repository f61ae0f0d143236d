#pragma once

#include <string_view>

enum class VHSaveDataType;

// Whether the JSON is a record of the kind that the file of `type` holds, with every field it has, such as
// the game itself writes.
bool IsWholeRecord(VHSaveDataType type, std::string_view json);
