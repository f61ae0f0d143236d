#pragma once

#include <string>
#include <string_view>

// Where a baked file such as "art/catalogue.txt" lies: beside the program in a build folder, else under
// share/.
std::string AssetFile(std::string_view relative_path);
