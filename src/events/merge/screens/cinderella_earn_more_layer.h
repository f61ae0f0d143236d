#pragma once

#include "engine/platform/date_time.h"
#include "frame/layers/vh_layer.h"

class RewardedVideoButton;

// The two ways to more merge currency: a hand, or one of the day's videos.
class CinderellaEarnMoreLayer : public VHLayer {
 public:
  static constexpr int kVideoCurrency = 5;

  Action m_successCallback;  // a video has been paid

  Ref<Button> m_pBtn_Play, m_pBtn_Close;
  Ref<RewardedVideoButton> m_pBtn_Ad;
  Ref<Node> m_pHui;  // stands in for the video button once the day's videos are used up

 private:
  void OnInit() override;
  void Play();
  void PayVideo();

  DateTime offered_on_;
};
