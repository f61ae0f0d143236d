#pragma once

namespace sandbox {

void InstallAnalytics();  // with the remote configuration and the services' core

}  // namespace sandbox
