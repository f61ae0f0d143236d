#pragma once

namespace sandbox {

// Puts a local provider behind every service. Throws StartupError.
void InstallProviders();

}  // namespace sandbox
