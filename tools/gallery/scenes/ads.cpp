/*
 * Shows the sample ads, the consent form and the video button in its two states. Scenes that need
 * another sandbox setting write it into the stage's options before the start.
 */
#include "frame/kit/kit.h"
#include "frame/layers/scene_roots.h"
#include "frame/layers/vh_layer.h"
#include "gallery/stage.h"
#include "sandbox/ads/sample_ads.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/rewarded_video_button.h"

GALLERY_SCENE(ads_samples) {
  stage.StartAtHome();
  stage.Wait(7);
  stage.Snap("banner");
  sandbox::ShowSampleInterstitial({"the main network", [] {}, [](bool) {}});
  stage.Wait(1);
  stage.Snap("interstitial");
  stage.CloseInterstitial();
  ADMediationManager::inst().ShowRV(nullptr, nullptr);
  stage.Wait(3);
  stage.Snap("video");
}

GALLERY_SCENE(ads_consent) {
  // Must precede Start, which is called without arguments and so has just the stage's own options
  // to go by.
  stage.options.config["sandbox.consent"] = std::string("required");
  stage.Start();
  stage.Wait(1.5);
}

GALLERY_SCENE(ads_video_button) {
  stage.options.config["sandbox.ads"] = std::string("off");
  stage.StartBare();
  auto& layer = CommonUIRoot().AddChild("OfferLayer").Stretch().Add<VHLayer>();
  // The ready pair lands at x = -190 and the other at 190, so the two states of both sizes stand
  // side by side.
  for (const bool is_ready : {true, false}) {
    const float x = is_ready ? -190 : 190;
    AddVideoButton(layer, "Large", txt::kClaimDouble, {x, 80}).Offer(layer, {.is_free = is_ready});
    AddVideoButton(layer, "Small", txt::kFree, {x, -60, 250, 80}).Offer(layer, {.is_free = is_ready});
  }
  stage.Wait(0.5);
}
