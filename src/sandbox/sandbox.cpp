/*
 * Sets up the sandbox at startup: settings are checked, the database gets its path, and local
 * providers are installed behind the services.
 */
#include "sandbox/sandbox.h"

#include "sandbox/ads/providers.h"
#include "sandbox/online/database.h"
#include "sandbox/online/providers.h"
#include "sandbox/settings.h"
#include "services/provider.h"
#include "services/reachability.h"

namespace sandbox {
namespace {

class LocalReachability : public Reachability {
  // Read at each call, so a change of the "network" setting shows at once.
  bool IsInternetReachable() const override { return IsOnline(); }
};

}  // namespace

void InstallProviders(const std::string& database_path) {
  // Comes first, so a bad setting throws before any provider is installed.
  CheckSettings();
  Database::Inst().SetPath(database_path);
  InstallAnalytics();
  InstallStore();
  InstallSignIn();
  InstallCloud();
  Provider<Reachability>::Install(std::make_unique<LocalReachability>());
  InstallAdNetworks();
  InstallInHouseLibrary();
  InstallConsent();
}

}  // namespace sandbox
