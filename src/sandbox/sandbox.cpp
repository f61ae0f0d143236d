#include "sandbox/sandbox.h"

#include "sandbox/online/providers.h"
#include "sandbox/settings.h"
#include "services/provider.h"
#include "services/reachability.h"

namespace sandbox {
namespace {

class LocalReachability : public Reachability {
  bool IsInternetReachable() const override { return IsOnline(); }
};

}  // namespace

void InstallProviders() {
  CheckSettings();
  InstallAnalytics();
  Provider<Reachability>::Install(std::make_unique<LocalReachability>());
}

}  // namespace sandbox
