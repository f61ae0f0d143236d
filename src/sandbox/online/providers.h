#pragma once

namespace sandbox {

void InstallAnalytics();  // with the remote configuration and the services' core
void InstallStore();
void InstallSignIn();
void InstallCloud();

}  // namespace sandbox
