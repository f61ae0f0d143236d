#include "sandbox/sandbox.h"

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
  Provider<Reachability>::Install(std::make_unique<LocalReachability>());
}

}  // namespace sandbox
