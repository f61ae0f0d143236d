#include "services/ads/google_ump_manager.h"

#include "engine/motion/timer.h"
#include "engine/platform/log.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/text/game_text.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/provider.h"

namespace {

constexpr float kStartDelay = 0.2f;
constexpr float kStartDelayOnSlowDevice = 0.5f;

ConsentService& Consent() { return Provider<ConsentService>::Get(); }

}  // namespace

bool GoogleUMPManager::IsPrivacyOptionsRequired() const { return Consent().IsPrivacyOptionsRequired(); }
ConsentStatus GoogleUMPManager::GetConsentStatus() const { return Consent().Status(); }

void GoogleUMPManager::InitUMP() {
  if (std::exchange(mIsShowingUMP, true)) return;
  Consent().Update(/*under_age_of_consent=*/false, *this,
                   [this](const auto& error) { OnConsentInfoUpdated(error); });
}

void GoogleUMPManager::OnConsentInfoUpdated(const std::optional<AdError>& error) {
  if (error) return checkInitAd();
  m_bIsInitUmp = true;
  mLastConsentStatus = GetConsentStatus();
  Consent().LoadAndShowFormIfRequired(*this,
                                      std::bind_front(&GoogleUMPManager::OnConsentFormDismissed, this));
  if (Consent().CanRequestAds()) checkInitAd();
}

void GoogleUMPManager::OnConsentFormDismissed(const std::optional<AdError>& error) {
  if (error) return checkInitAd();
  SendGDPRResult(/*at_start_up=*/true);
  SendUSCCAResult();
  if (Consent().CanRequestAds()) checkInitAd();
}

void GoogleUMPManager::checkInitAd() {
  if (std::exchange(bIsCheckInitAd, true)) return;
  const float delay = UserData::Instance().bIsLowQualityDevice ? kStartDelayOnSlowDevice : kStartDelay;
  After(*this, delay, [] { ADMediationManager::inst().Init(); });
}

void GoogleUMPManager::ShowPrivacyOptionsForm(Action on_over) {
  if (std::exchange(mIsShowingPrivacy, true)) return;
  const auto finish = [this, on_over = std::move(on_over)] {
    if (on_over) on_over();
    mIsShowingPrivacy = false;
  };
  if (!Consent().IsFormAvailable()) {
    InitUMP();
    return finish();
  }
  Consent().ShowPrivacyOptionsForm(*this, [this, finish](const auto& error) {
    OnPrivacyFormDismissed(error);
    finish();
  });
}

void GoogleUMPManager::OnPrivacyFormDismissed(const std::optional<AdError>& error) {
  if (error) {
    LayerManagement::Instance().ShowTips(GameText::Get(txt::kNoValidResponse));
    return Log::Error("Error showing privacy options form with error: {}    {}", error->code, error->message);
  }
  SendGDPRResult(/*at_start_up=*/false);
  SendUSCCAResult();
}

void GoogleUMPManager::SendGDPRResult(bool at_start_up) {
  if (!IsPrivacyOptionsRequired() || (at_start_up && GetConsentStatus() == mLastConsentStatus)) return;
  const bool consented = Consent().HasConsented();
  Provider<ConsentFlagAdapter>::Get().SetHasUserConsent(consented);
  Provider<ConsentStatusAdapter>::Get().SetGDPRStatus(consented, "v1.0.0");
  Provider<ConsentMetadataAdapter>::Get().SetConsentMetaData("gdpr.consent", consented);
}

void GoogleUMPManager::SendUSCCAResult() {
  if (IsPrivacyOptionsRequired()) return;
  Provider<ConsentFlagAdapter>::Get().SetDoNotSell(true);
  Provider<ConsentStatusAdapter>::Get().SetCCPAStatus(true);
  Provider<ConsentMetadataAdapter>::Get().SetConsentMetaData("privacy.consent", false);
}
