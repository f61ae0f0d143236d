#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

class BaseAdManager;

enum class EADLoadState { None, Loading, Internal_Error, Invalid_Request, Network_Error, No_Fill };

// The only door to advertising. Any request starts it, if the consent step has not. Callbacks are kept as
// they come, so Guard those that touch a screen.
class ADMediationManager : public Singleton<ADMediationManager> {
 public:
  static ADMediationManager& inst() { return Inst(); }
  ADMediationManager();
  ~ADMediationManager() override;

  void Init();
  bool isInitComplete() const { return m_bIsInitCompleted; }
  void TryLoadAllADInRu();

  void ShowBanner();
  void HideBanner();
  float GetBannerHeight();

  // `on_over` does not run while the back end is still starting, nor ever on a blocked device.
  void ShowInterstitial(Action on_over = nullptr);
  bool InterstitialLoaded() const;

  // Screens use these three through RewardedVideoButton.
  void LoadRV(Action on_loaded, Action on_failed);
  bool IsRVLoaded();
  // False, and then neither callback runs, when no video is ready.
  bool ShowRV(Action on_reward, Action on_failed);

  bool GetAdIsShowing() const;
  void ResetAdShow();
  bool GetAdClicked() const;
  void ResetAdClickState();

  void OnAdPaidEventCall(const std::string& type, double adValue, const std::string& adCountryCode);
  void SetIntersisitalLoadState(EADLoadState state) { nIntersitialLoadState = state; }
  void SetRVLoadState(EADLoadState state) { nRVLoadState = state; }
  void DispatchFirebaseEventInterSuccess() const;
  void DispatchFirebaseEventRVSuccess() const;
  void DispatchFirebaseEventInterError() const;
  void DispatchFirebaseEventRVError() const;

  bool isBanned = false;
  bool bIsInit = false;             // the start has begun
  bool m_bIsInitCompleted = false;  // never on a blocked device
  bool isRu = false;
  bool isBannerShow = false;

 private:
  static bool IsDisenableDevice();

  // Whether the back end can serve; starts it when nothing has.
  bool ReadyOrStart();
  void InitSuccess();
  void LoadBanner();
  void LoadInterstitial();
  void LoadRevenue();

  std::unique_ptr<BaseAdManager> AdManagerInst;
  double totalAds001 = 0;  // revenue since the last report
  EADLoadState nIntersitialLoadState = EADLoadState::None;
  EADLoadState nRVLoadState = EADLoadState::None;
};
