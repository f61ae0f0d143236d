#pragma once

#include <optional>
#include <string>

#include "services/ads/ad_network.h"

class Node;

// The made-up products that the local networks advertise.
namespace sandbox {

inline constexpr float kBannerHeight = 84;
inline constexpr float kVideoSeconds = 5;

// Answers a load a moment later, by the settings.
void SupplyAd(const Object& owner, const std::string& unit_id,
              std::function<void(std::optional<AdError>)> on_answer);
// What an impression paid, around `usual_micros`.
AdValue SamplePrice(int usual_micros);

struct SampleAd {
  std::string source;  // who serves it
  Action on_click;
  std::function<void(bool finished)> on_close;  // only a video can be finished
};

Node& AddSampleBanner(const SampleAd& ad, float width);
void ShowSampleInterstitial(const SampleAd& ad);
void ShowSampleVideo(const SampleAd& ad);

}  // namespace sandbox
