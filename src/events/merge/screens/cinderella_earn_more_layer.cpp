#include "events/merge/screens/cinderella_earn_more_layer.h"

#include "engine/scene/node.h"
#include "events/merge/merge_data.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "home/themes/theme_layer_manager.h"
#include "services/ads/rewarded_video_button.h"
#include "services/analytics/firebase_manager.h"

void CinderellaEarnMoreLayer::OnInit() {
  // Kept from the opening, so a video that ends after midnight is still booked with the day it was
  // offered.
  offered_on_ = DateTime::Today();
  const bool has_videos = MergeData::Instance().GetMergeCanAdNum() > 0;
  m_pHui->SetActive(!has_videos);
  m_pBtn_Ad->SetActive(has_videos);
  m_pBtn_Ad->Offer(*this, {.on_reward = [this] { PayVideo(); }, .delay = 0});
  OnClick(m_pBtn_Play, &CinderellaEarnMoreLayer::Play);
  OnClick(m_pBtn_Close, &VHLayer::LayerDismiss);
}

void CinderellaEarnMoreLayer::Play() {
  ThemeLayerManager::Inst().InitGameSpriteAtlas(*this, [] {
    UserData::Instance().ResetDrawType();  // the last hand may have been a travel level
    EventManager::Dispatch(VHEventType::ShowGameLayer);
  });
}

void CinderellaEarnMoreLayer::PayVideo() {
  MergeData& record = MergeData::Instance();
  record.AddMergeCanAdNum(offered_on_);
  record.AddActivityMonetaryNum(kVideoCurrency);
  LayerDismiss();
  // Runs after the currency is booked, so the callback finds the new amount.
  if (m_successCallback) m_successCallback();
  FirebaseManager::LogEvent_1Parameter("Rv_EarnMore", record.GetCurMaxLv());
}
