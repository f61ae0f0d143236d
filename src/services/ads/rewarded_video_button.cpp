#include "services/ads/rewarded_video_button.h"

#include "engine/platform/application.h"
#include "engine/scene/input.h"
#include "frame/kit/kit.h"
#include "frame/layers/vh_layer.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/analytics/firebase_manager.h"

namespace {

constexpr float kRetrySeconds = 3;

}  // namespace

RewardedVideoButton::RewardedVideoButton(Button& ready, Node& loading) : ready_(ready), loading_(loading) {
  ready.on_click.Add(*this, [this] { AdItemAction(); });
}

void RewardedVideoButton::Offer(VHLayer& layer, VideoOffer offer) {
  layer_ = layer;
  offer_ = std::move(offer);
  CheckRefreshView();
}

void RewardedVideoButton::CheckRefreshView() {
  retry_.Cancel();
  if (!layer_ || layer_->m_bIsDismiss || !IsLive() || IsWatching()) return;
  const bool is_ready = offer_.is_free || ADMediationManager::inst().IsRVLoaded();
  ready_->SetActive(is_ready);
  loading_->SetActive(!is_ready);
  if (!is_ready) retry_ = After(*this, offer_.load_delay, [this] { AskForVideo(); });
}

void RewardedVideoButton::AskForVideo() {
  ADMediationManager& ads = ADMediationManager::inst();
  if (ads.IsRVLoaded()) return CheckRefreshView();
  const Action refresh = Guard(*this, [this] { CheckRefreshView(); });
  retry_ = After(*this, kRetrySeconds, refresh);  // a request may get no answer at all
  ads.LoadRV(refresh, refresh);
}

void RewardedVideoButton::AdItemAction() {
  if (!layer_ || layer_->m_bLock || layer_->m_bIsDismiss || (offer_.is_allowed && !offer_.is_allowed()))
    return;
  if (offer_.is_free) return Action(offer_.on_reward)();
  const bool shows = ADMediationManager::inst().ShowRV(Guard(*this, [this] { VideoAds_Completed(); }),
                                                       Guard(*this, [this] { VideoAds_DidDismiss(); }));
  if (!shows) return CheckRefreshView();
  layer_->m_bLock = true;
  // Closing the screen now would lose the reward.
  shield_ = layer_->GetNode().AddChild("Watching").Stretch().SetBlocksInput();
  Input::Inst().ClaimBack(*shield_, nullptr);
  Application::Inst().on_finishing.Add(*shield_, [this] {
    if (payout_.IsActive()) Reward();
  });
}

void RewardedVideoButton::VideoAds_Completed() {
  if (!offer_.event.empty()) FirebaseManager::LogEvent(offer_.event);
  payout_ = After(*this, offer_.delay, [this] { Reward(); });
}

void RewardedVideoButton::Reward() {
  payout_.Cancel();
  EndWatching();
  const Action on_reward = offer_.on_reward;
  on_reward();
}

void RewardedVideoButton::VideoAds_DidDismiss() {
  EndWatching();
  CheckRefreshView();
  if (const Action on_dismissed = offer_.on_dismissed) on_dismissed();
}

void RewardedVideoButton::EndWatching() {
  std::exchange(shield_, nullptr)->Destroy();
  layer_->m_bLock = false;
}

RewardedVideoButton& AddVideoButton(const kit::Panel& panel, const std::string& name, const kit::Words& words,
                                    kit::Place place, const std::string& loading_name) {
  place.size = place.SizeOr({340, 104});
  const kit::Panel holder = panel.Group(name + "Offer", place);
  const kit::Place whole{0, 0, place.size.x, place.size.y};
  Button& ready = holder.Button(name, words, {kit::kAmber, "video"}, whole);

  const float height = place.size.y;
  const kit::Panel loading = holder.Frame(loading_name, "button_grey", whole);
  loading.Spinner("Spinner", kit::Left(height * 0.52f, height * 0.06f, height * 0.48f)).SetColor(kit::kInk);
  loading.Label("Label", txt::kLoading,
                kit::kLight.Sized(std::max(height * 0.3f, 22.0f)).Outlined(kit::kGrey.outline).OneLine(),
                kit::Fill({height * 0.82f, 3, height * 0.2f, height * 0.15f}));
  loading->SetBlocksInput().Hidden();
  return holder->Add<RewardedVideoButton>(ready, loading.GetNode());
}
