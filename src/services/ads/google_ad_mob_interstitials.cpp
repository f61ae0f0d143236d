/*
 * Serves interstitials from two sources, the main network's ad and an in-house native ad, and
 * orders them by the price each was last paid. Each source holds one ad and its own loading flags.
 * A source with nothing ready asks for a load and returns false, so that the other may be tried.
 * The network's ad is loaded anew after a delay once it fails or closes, while a shown native ad
 * is replaced on a later request.
 */
#include "config/config.h"
#include "engine/motion/timer.h"
#include "engine/platform/log.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/google_ad_mob_manager.h"
#include "services/provider.h"

void GoogleAdMobManager::LoadInterstitial() {
  LoadNormalInterstitial();
  PrepareLoadNativeAd();
}

void GoogleAdMobManager::ShowInterstitial(Action on_closed) {
  BaseAdManager::ShowInterstitial(std::move(on_closed));
  // With the network's interstitial already up, no second one opens, and the callback just stored
  // runs when that one closes.
  if (!isADShowing) ShowInterstitialAd();
}

// A source without a price yet goes first, so that it gets one.
void GoogleAdMobManager::ShowInterstitialAd() {
  if (m_AdmobAdPrice == 0) {
    if (!ShowNormalInterstitial() && m_dNativeAdPrice == 0) ShowNativeInterstitial();
  } else if (m_dNativeAdPrice == 0 || m_dNativeAdPrice > m_AdmobAdPrice) {
    // With 2000 micros for the network and 3000 for the native ad, the native one goes first;
    // equal prices fall to the branch below.
    if (!ShowNativeInterstitial()) ShowNormalInterstitial();
  } else if (!ShowNormalInterstitial()) {
    ShowNativeInterstitial();
  }
}

void GoogleAdMobManager::LoadNormalInterstitial() {
  // A new ad would destroy the one that is loading or ready, so both cases return here.
  if (isInterstitialLoading || !isInited || m_AdmobLoaded) return;
  isInterstitialLoading = true;
  interstitial = Provider<MainAdNetwork>::Get().CreateInterstitial(adInterstitialUnitId);
  Listen(interstitial->on_loaded, &GoogleAdMobManager::HandleOnInterstitialAdLoaded);
  Listen(interstitial->on_load_failed, &GoogleAdMobManager::HandleOnInterstitialAdFailedToLoad);
  Listen(interstitial->on_clicked, &GoogleAdMobManager::HandleOnAdClicked);
  Listen(interstitial->on_closed, &GoogleAdMobManager::HandleOnInterstitialAdClosed);
  Listen(interstitial->on_failed_to_show, &GoogleAdMobManager::HandleOnInterstitialAdFailedToOpen);
  Listen(interstitial->on_paid, &GoogleAdMobManager::HandleOnInterstitialPaidEvent);
  interstitial->Load();
}

void GoogleAdMobManager::ReloadNormalInterstitialLater() {
  // The wait also matters to the handlers that call this: they run inside a signal of the current
  // ad, which a new load destroys.
  After(*this, kReloadDelay, [this] { LoadNormalInterstitial(); });
}

bool GoogleAdMobManager::ShowNormalInterstitial() {
  if (!interstitial || !interstitial->CanShow()) {
    LoadNormalInterstitial();
    return false;
  }
  // Set before Show, so that a failure reported from within it can still clear the flag.
  isADShowing = true;
  interstitial->Show();
  m_AdmobLoaded = false;
  return true;
}

void GoogleAdMobManager::HandleOnInterstitialAdLoaded() {
  isInterstitialLoading = false;
  m_AdmobLoaded = true;
}

void GoogleAdMobManager::HandleOnInterstitialAdFailedToLoad(const AdError&) {
  isInterstitialLoading = m_AdmobLoaded = false;
  ReloadNormalInterstitialLater();
}

void GoogleAdMobManager::HandleOnInterstitialAdClosed() {
  isADShowing = false;
  // Runs a copy, with the flag already cleared, because the callback may ask for the next
  // interstitial and so overwrite the slot it came from.
  if (const Action on_closed = intersShowSuccess) on_closed();
  ReloadNormalInterstitialLater();
}

void GoogleAdMobManager::HandleOnInterstitialAdFailedToOpen() {
  isADShowing = false;
  ReloadNormalInterstitialLater();
}

void GoogleAdMobManager::HandleOnInterstitialPaidEvent(const AdValue& value) {
  // Stays in micros like the native price, so that the two compare directly: 0.0015 of a unit is
  // 1500.
  m_AdmobAdPrice = static_cast<double>(value.micros);
  ReportRevenue("Interstitial", value);
}

void GoogleAdMobManager::IntersititialLoadDelayTween() {
  After(*this, kSlowLoadSeconds, [this] {
    if (isInterstitialLoading) ADMediationManager::inst().SetIntersisitalLoadState(EADLoadState::Loading);
  });
}

void GoogleAdMobManager::PrepareLoadNativeAd() try {
  if (nativeAdLoading || nativeAdCache) return;
  DropNativeAd();
  // Has to follow DropNativeAd, which clears this flag.
  nativeAdLoading = true;
  m_pNativeAd = std::make_unique<NativeAd>(Config::Inst().Text("ads.native_unit_id"));
  Listen(m_pNativeAd->OnPaidEvent, &GoogleAdMobManager::NativeAdOnPaidEvent);
  Listen(m_pNativeAd->OnAdLoaded, &GoogleAdMobManager::NativeAdOnLoad);
  Listen(m_pNativeAd->OnAdFailedToLoad, &GoogleAdMobManager::NativeAdOnAdFailedToLoad);
  m_pNativeAd->LoadAd();
} catch (const JavaException& error) {
  Log::Info("The in-house ad did not load: {}", error.what());
  // Without this, nativeAdLoading would stay set and block every later load.
  DropNativeAd();
}

bool GoogleAdMobManager::ShowNativeInterstitial() try {
  // A shown ad no longer counts as loaded, so the next request replaces it here.
  if (!m_pNativeAd || !m_pNativeAd->IsLoaded()) {
    PrepareLoadNativeAd();
    return false;
  }
  nativeAdCache = false;
  m_pNativeAd->Show();
  return true;
} catch (const JavaException& error) {
  Log::Info("The in-house ad did not show: {}", error.what());
  DropNativeAd();
  return false;
}

void GoogleAdMobManager::DropNativeAd() try {
  // The flags are cleared and the pointer moved out before Destroy, which may throw, so a failed
  // release cannot block the next load.
  nativeAdLoading = nativeAdCache = false;
  if (const std::unique_ptr<NativeAd> old = std::move(m_pNativeAd)) old->Destroy();
} catch (const JavaException& error) {
  Log::Info("The in-house ad was not released: {}", error.what());
}

void GoogleAdMobManager::NativeAdOnLoad() {
  nativeAdLoading = false;
  nativeAdCache = true;
}

void GoogleAdMobManager::NativeAdOnPaidEvent(const AdValue& value) {
  m_dNativeAdPrice = static_cast<double>(value.micros);
  ReportRevenue("Interstitial", value);
}
