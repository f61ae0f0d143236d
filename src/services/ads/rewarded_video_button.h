#pragma once

#include <string>

#include "engine/motion/timer.h"
#include "engine/scene/component.h"

class Button;
class VHLayer;

namespace kit {
class Panel;
struct Place;
struct Words;
}  // namespace kit

struct VideoOffer {
  std::string event;  // logged for each finished video; none when empty
  Action on_reward;
  Action on_dismissed;  // the video was left early or did not show
  // A tap counts only while this holds. The screen's lock is always respected.
  std::function<bool()> is_allowed;
  float delay = 0.5f;    // from the end of the video to `on_reward`, unless the game is closed
  float load_delay = 0;  // before each request for a video
  bool is_free = false;  // a tap gives the reward at once, without a video or an event
};

// The button behind which every rewarded video lies. While it shows and no video is ready, it wears its
// loading look and keeps asking for one. From the tap until a callback its screen is locked and
// takes neither taps nor the back key; the callbacks find it unlocked, and die with it.
//
//   layer.m_pADBtn = AddVideoButton(dialog, "m_pADBtn", txt::kClaimDouble, {0, -200});
//   m_pADBtn->Offer(*this, {.event = "Prize_VideoCompleted", .on_reward = [this] { PayDouble(); }});
//
// Its node holds both looks: hide, move or fade that one.
class RewardedVideoButton : public Component {
 public:
  RewardedVideoButton(Button& ready, Node& loading);

  void Offer(VHLayer& layer, VideoOffer offer);
  Button& ReadyButton() const { return *ready_; }  // for kit::LabelOf, kit::IconOf and kit::Pulse
  bool IsWatching() const { return static_cast<bool>(shield_); }

 private:
  void OnEnable() override { CheckRefreshView(); }
  void OnDisable() override { retry_.Cancel(); }

  void CheckRefreshView();
  void AskForVideo();
  void AdItemAction();
  void VideoAds_Completed();
  void VideoAds_DidDismiss();
  void Reward();
  void EndWatching();

  Ref<Button> ready_;
  Ref<Node> loading_;
  Ref<VHLayer> layer_;
  Ref<Node> shield_;
  VideoOffer offer_;
  Timer retry_;
  Timer payout_;
};

// `name` and `loading_name` name the nodes of the two looks.
RewardedVideoButton& AddVideoButton(const kit::Panel& panel, const std::string& name, const kit::Words& words,
                                    kit::Place place, const std::string& loading_name = "m_pBtnLoading");
