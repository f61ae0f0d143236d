/*
 * Declares the calls that install the local ad and consent providers.
 */
#pragma once

namespace sandbox {

void InstallAdNetworks();
void InstallInHouseLibrary();
void InstallConsent();

}  // namespace sandbox
