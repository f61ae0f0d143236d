#pragma once

#include "engine/core/singleton.h"
#include "services/ads/consent_service.h"

// Asks for the player's consent where the law wants it, and then starts the ad facade.
class GoogleUMPManager : public Singleton<GoogleUMPManager> {
 public:
  // Returns at once, and works once a run.
  void InitUMP();
  bool IsPrivacyOptionsRequired() const;
  // Does nothing, and drops `on_over`, while the form is open.
  void ShowPrivacyOptionsForm(Action on_over = nullptr);
  ConsentStatus GetConsentStatus() const;

 private:
  void OnConsentInfoUpdated(const std::optional<AdError>& error);
  void OnConsentFormDismissed(const std::optional<AdError>& error);
  void OnPrivacyFormDismissed(const std::optional<AdError>& error);
  void checkInitAd();
  void SendGDPRResult(bool at_start_up);
  void SendUSCCAResult();

  ConsentStatus mLastConsentStatus = ConsentStatus::Unknown;
  bool mIsShowingUMP = false;
  bool m_bIsInitUmp = false;
  bool bIsCheckInitAd = false;
  bool mIsShowingPrivacy = false;
};
