/*
 * Takes each kind of ad from Idle through Loading to Holding, and reports the results to parent.
 * Prepare starts a load, and OnLoaded or the failure callback ends it, so states_ decides what may
 * happen next. Showing a full-screen ad moves it into shown_ and frees its kind for the next load
 * at once, while a banner stays held and can be shown and hidden again. The subclasses supply the
 * network, the test for ids and the banner's size.
 */
#include "services/ads/russian/vh_ad_helper.h"

#include <charconv>

#include "engine/motion/timer.h"
#include "engine/platform/device.h"
#include "services/ads/russian/ru_ad_manager.h"
#include "services/provider.h"

using enum RUAdType;

namespace {

constexpr float kCloseDelay = 0.5f;

}  // namespace

void VHAdHelper::Prepare(RUAdType type, const std::string& id) {
  if (!IsIdle(type) || !AcceptId(type, id)) return;
  // Create releases the old banner and makes the new one, so the lock is taken before it and kept
  // until Prepare returns. Other kinds get an empty lock that owns no mutex.
  const std::unique_lock lock = type == Banner ? LockBannerView() : std::unique_lock<std::mutex>();
  Ad& ad = Create(type, id);
  states_[type] = State::Loading;
  ad.on_loaded.Add(*this, [this, type] { OnLoaded(type); });
  ad.on_load_failed.Add(*this, [this, type](const AdError&) {
    states_[type] = State::Idle;
    parent.AddIdIndex(type);
  });
  ad.Load();
}

Ad& VHAdHelper::Create(RUAdType type, const std::string& id) {
  if (type == Interstitial) return *(_interstitialAd = network_.CreateInterstitial(id));
  if (type == Rewarded) return *(_rewardedAd = network_.CreateRewarded(id));
  // Released first, because the assignment below would otherwise make the new view while the old
  // one still exists.
  _banner.reset();
  return *(_banner = network_.CreateBanner(id, BannerSize()));
}

void VHAdHelper::OnLoaded(RUAdType type) {
  states_[type] = State::Holding;
  parent.ResetIdIndex(type);
  switch (type) {
    case Interstitial: return parent.LoadInterstitialSuccess();
    case Rewarded: return parent.LoadRewardSuccess();
    case Banner: PlaceBanner(*_banner); return parent.LoadBannerSuccess();
  }
}

FullScreenAd& VHAdHelper::Present(RUAdType type, std::unique_ptr<FullScreenAd>& held) {
  states_[type] = State::Idle;
  // Replaces, and so destroys, the ad of this kind that was shown before.
  return *(shown_[type] = std::move(held));
}

bool VHAdHelper::ShowInterstitialAd() {
  if (!Holds(Interstitial)) return false;
  FullScreenAd& ad = Present(Interstitial, _interstitialAd);
  ad.on_closed.Add(*this, [this] { After(*this, kCloseDelay, [this] { parent.ResetADShow(); }); });
  ad.on_failed_to_show.Add(*this, [this] { parent.ResetADShow(); });
  ad.Show();
  parent.ResetIdIndex(Interstitial);
  return true;
}

bool VHAdHelper::ShowRewardedAd() {
  if (!Holds(Rewarded)) return false;
  m_bDidClose = false;
  FullScreenAd& ad = Present(Rewarded, _rewardedAd);
  ad.on_rewarded.Add(*this, [this] { RewardedAdClose(true); });
  // The reward may come a little after the close. The wait is the ad's, so it cannot end a later video.
  ad.on_closed.Add(*this, [this, &ad] { After(ad, kCloseDelay, [this] { RewardedAdClose(false); }); });
  ad.on_failed_to_show.Add(*this, [this] { RewardedAdClose(false); });
  ad.Show();
  return true;
}

void VHAdHelper::RewardedAdClose(bool rewarded) {
  // The first report wins: a reward 0.2 s after the close counts as success, and the close's own
  // report at 0.5 s then does nothing.
  if (std::exchange(m_bDidClose, true)) return;
  rewarded ? parent.ShowRewardSuccess() : parent.ShowRewardFailed();
}

bool VHAdHelper::ShowBanner() {
  if (Holds(Banner)) _banner->Show();
  return Holds(Banner);
}

void VHAdHelper::HideBanner() {
  if (_banner) _banner->Hide();
}

VHAdHelper_MyTarget::VHAdHelper_MyTarget(RUADManager& back_end)
    : VHAdHelper(back_end, Provider<MyTargetNetwork>::Get()) {}

bool VHAdHelper_MyTarget::AcceptId(RUAdType type, const std::string& id) {
  std::uint32_t slot = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), slot);
  // The whole id must be a number that fits 32 bits: "123" passes, while "12a", an empty id and
  // "4294967296" do not.
  const bool is_slot_number = error == std::errc() && end == id.data() + id.size();
  if (!is_slot_number) parent.AddIdIndex(type);
  return is_slot_number;
}

void VHAdHelper_MyTarget::PlaceBanner(BannerView& banner) const {
  // A screen of 400 by 800 leaves room of 80 by 750, which puts the banner at (40, 750).
  const Vec2 room = ToDensityIndependent(Device::Inst().screen_size) - BannerSize();
  banner.SetPosition({room.x / 2, room.y});
}

VHAdHelper_Yandex::VHAdHelper_Yandex(RUADManager& back_end)
    : VHAdHelper(back_end, Provider<YandexNetwork>::Get()) {}

float VHAdHelper_Yandex::GetScreenWidthDp() {
  return ToDensityIndependent(Device::Inst().SafeArea().Size()).x;
}
