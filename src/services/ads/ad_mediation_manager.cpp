/*
 * Puts one interface before two ad managers, picks one by the player's system language and starts
 * it on first use. Calls that load or show an ad go through ReadyOrStart, which runs Init the
 * first time and gives false until the chosen manager reports success. InitSuccess then shows the
 * banner by itself, while interstitials and rewarded ads come on request, with the player's data
 * saved just before.
 */
#include "services/ads/ad_mediation_manager.h"

#include "engine/motion/timer.h"
#include "frame/player/user_data.h"
#include "frame/vh_const_data.h"
#include "services/ads/google_ad_mob_manager.h"
#include "services/ads/russian/ru_ad_manager.h"

namespace {

// A pause while the ad shows saves nothing, and a kill then would lose all that came since the last save.
void SaveBeforeAd() { UserData::Instance().SaveData(); }

bool IsSystemRussian() { return UserData::Instance().GetSystemLanguage() == DataConstant::kVHCountryNum_Ru; }

}  // namespace

ADMediationManager::ADMediationManager() = default;
ADMediationManager::~ADMediationManager() = default;

void ADMediationManager::Init() {
  if (std::exchange(bIsInit, true)) return;
  // A banned device has bIsInit set but no manager and no completion, so ReadyOrStart keeps giving
  // false and Init is not tried again.
  isBanned = IsDisenableDevice();
  if (isBanned) return;
  LoadRevenue();
  isRu = IsSystemRussian();
  if (isRu) {
    AdManagerInst = std::make_unique<RUADManager>();
  } else {
    AdManagerInst = std::make_unique<GoogleAdMobManager>();
  }
  AdManagerInst->Init(std::bind_front(&ADMediationManager::OnAdPaidEventCall, this),
                      [this] { InitSuccess(); });
}

void ADMediationManager::InitSuccess() {
  // Set before the banner, as ShowBanner asks ReadyOrStart and would otherwise do nothing.
  m_bIsInitCompleted = true;
  ShowBanner();
}

bool ADMediationManager::ReadyOrStart() {
  if (bIsInit) return m_bIsInitCompleted;
  Init();
  // False even if Init has just finished, so the call that starts the ads does not itself get one.
  return false;
}

void ADMediationManager::TryLoadAllADInRu() {
  if (!bIsInit || !IsSystemRussian()) return;
  // The loads are spaced a second apart, so the three do not begin together.
  After(*this, 1, [this] { LoadBanner(); });
  After(*this, 2, [this] { LoadInterstitial(); });
  After(*this, 3, [this] { LoadRV(nullptr, nullptr); });
}

void ADMediationManager::LoadBanner() {
  if (ReadyOrStart()) AdManagerInst->InitializeBannerAds(nullptr);
}

void ADMediationManager::ShowBanner() {
  if (!ReadyOrStart() || isBannerShow || UserData::Instance().GetADIsRemoved()) return;
  AdManagerInst->ShowBanner();
  isBannerShow = true;
}

void ADMediationManager::HideBanner() {
  if (!ReadyOrStart() || !isBannerShow) return;
  AdManagerInst->HideBanner();
  isBannerShow = false;
}

float ADMediationManager::GetBannerHeight() {
  return ReadyOrStart() && isBannerShow ? AdManagerInst->GetBannerHeight() : 0;
}

void ADMediationManager::LoadInterstitial() {
  if (ReadyOrStart()) AdManagerInst->LoadInterstitial();
}

void ADMediationManager::ShowInterstitial(Action on_over) try {
  if (bIsInit && !m_bIsInitCompleted) return;
  const UserData& player = UserData::Instance();
  if (ReadyOrStart() && player.GetAllWinNum() >= VHConstData::ADStartShowLevel && !player.GetADIsRemoved()) {
    if (InterstitialLoaded()) {
      SaveBeforeAd();
      // Passes a copy, so the catch below still has on_over to run if showing throws.
      return AdManagerInst->ShowInterstitial(on_over);
    }
    AdManagerInst->LoadInterstitial();
  }
  // Emptied before it runs, so an exception from the callback itself does not make the catch call
  // it twice.
  if (on_over) std::exchange(on_over, nullptr)();
} catch (...) {
  if (on_over) on_over();
  throw;
}

bool ADMediationManager::InterstitialLoaded() const {
  return AdManagerInst && AdManagerInst->IsInterstitialLoaded();
}

void ADMediationManager::LoadRV(Action on_loaded, Action on_failed) {
  if (ReadyOrStart()) AdManagerInst->LoadRewardedAd(std::move(on_loaded), std::move(on_failed));
}

bool ADMediationManager::IsRVLoaded() { return ReadyOrStart() && AdManagerInst->IsRewardedAdReady(); }

bool ADMediationManager::ShowRV(Action on_reward, Action on_failed) {
  // Unlike the banner and the interstitial, a rewarded ad does not depend on GetADIsRemoved. On
  // false, neither callback is used.
  if (!IsRVLoaded()) return false;
  SaveBeforeAd();
  AdManagerInst->ShowRewardedAd(std::move(on_reward), std::move(on_failed));
  return true;
}

bool ADMediationManager::GetAdIsShowing() const {
  // Completion is reported by the manager, so the pointer is set by then; GetAdClicked can be
  // asked earlier and tests the pointer instead.
  return m_bIsInitCompleted && AdManagerInst->GetAdIsShowing();
}

void ADMediationManager::ResetAdShow() {
  if (m_bIsInitCompleted) AdManagerInst->ResetADShow();
}

bool ADMediationManager::GetAdClicked() const { return AdManagerInst && AdManagerInst->IsADClicked(); }

void ADMediationManager::ResetAdClickState() {
  if (AdManagerInst) AdManagerInst->ResetClicked();
}
