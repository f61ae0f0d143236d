#pragma once

#include <string>

namespace sandbox {

// Puts a local provider behind every service. Throws StartupError.
void InstallProviders(const std::string& database_path);

}  // namespace sandbox
