/*
 * Relays the events of one native client to the facade's own signals, and the facade's calls to
 * that client until Destroy takes it away.
 */
#include "services/ads/bridge/in_house_ads.h"

InHouseAd::InHouseAd(std::string unit_id, std::unique_ptr<INativeAdsClient> own_client)
    : client(std::move(own_client)), adUnitId(std::move(unit_id)) {
  client->OnAdLoaded.Add(*this, [this] {
    isLoaded = true;
    OnAdLoaded.Emit();
  });
  client->OnAdFailedToLoad.Add(*this, [this](const AdError& error) { OnAdFailedToLoad.Emit(error); });
  client->OnAdDidDismissFullScreenContent.Add(*this, [this] { OnAdClosed.Emit(); });
  client->OnAdFailedToPresentFullScreenContent.Add(
      *this, [this](const AdError& error) { OnAdFailedToShow.Emit(error); });
  client->OnPaidEvent.Add(*this, [this](const AdValue& value) { OnPaidEvent.Emit(value); });
}

void InHouseAd::Load(JavaArguments more) {
  // The unit id goes first: {bundle, key, value} becomes {unit, bundle, key, value}.
  more.emplace(more.begin(), adUnitId);
  if (client) client->LoadAd(more);
}

void InHouseAd::Show() {
  isLoaded = false;
  if (client) client->Show();
}

void InHouseAd::Destroy() {
  // Moving the client out first leaves the member null even if the Java call throws, so a second
  // Destroy does nothing.
  if (const std::unique_ptr<INativeAdsClient> last = std::move(client)) last->Destroy();
}
