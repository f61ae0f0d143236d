/*
 * Shows the stick track, the next piñata and the view in which it is broken, reading all progress
 * from the manager. A tap on the hit button only opens the breaking view; the break button there
 * records the break and books the rewards before the animation plays. The reward screen opens
 * later, when the layer starts to hide. A purchase made over this screen redraws the track and the
 * piñata once its reward screen is gone.
 */
#include "events/pinata/activity_pinata_layer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/motion/clip.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/pinata/activity_pinata_icons.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/kit/motions.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/text/game_text.h"
#include "home/rewards/reward_manager.h"
#include "home/themes/theme_layer_manager.h"

namespace {

constexpr float kTipSeconds = 2;
// Moments of the animation "atk".
constexpr float kLastSwingAt = 0.85f;
constexpr float kBurstAt = 1;

ActivityPinataManager& Party() { return ActivityPinataManager::Inst(); }

std::string Hint() {
  if (Party().IsCanHitPinata()) return GameText::Get(txt::kTimeToBreakPinata);
  // With 59 sticks and nothing left to hit, the next piñata needs 60, so one is missing and the
  // singular text is used.
  const int missing = Party().GetNextPinataNeedStick();
  if (missing == 1) return GameText::Get(txt::kCollectOneMoreStick);
  return GameText::Format(txt::kCollectMoreSticks, missing);
}

RewardList ContentsOf(const PinataCfgInfo& pinata) {
  RewardList rewards{{EPropID::Gold, pinata.m_nRewardGold}, {EPropID::MagicStick, pinata.m_nRewardMagic}};
  // Amounts of zero are dropped, so a piñata without one of the two prizes books no empty reward.
  std::erase_if(rewards, [](const RewardData& reward) { return reward.m_nNum <= 0; });
  return rewards;
}

void ShowAmount(Node& line, Text& label, int amount) {
  line.SetActive(amount > 0);
  label.SetText(fmt::format("+{}", amount));
}

}  // namespace

void ActivityPinataLayer::RegisterEvents() {
  PinataScreen::RegisterEvents();
  EventManager::Register(VHEventType::CommonRewardLayerDismiss, *this,
                         &ActivityPinataLayer::OnCommonRewardDismiss);
  OnTap(m_pCloseBtn, &ActivityPinataLayer::OnClickCloseBtn);
  OnTap(m_pHitBtn, &ActivityPinataLayer::OnClickHitBtn);
  OnTap(m_pPlayBtn, &ActivityPinataLayer::OnClickPlayBtn);
  OnTap(m_pBreakBtn, &ActivityPinataLayer::OnClickBreakBtn);
  OnTap(m_pHelpBtn, &ActivityPinataLayer::OnClickHelpBtn);
}

void ActivityPinataLayer::OnShow() {
  // Hidden until its clip has loaded; the callback in RefreshPinataSpine shows it again.
  m_pPinataSpine->SetActive(false);
  kit::RunCountdown(*this, *m_pCdTime, PinataTimeLeft);
  RefreshPropSliderUI();
  RefreshStickState();
  RefreshPinataSpine();
  const Vec2 canvas = UserData::Instance().m_pCanvasSize;
  // The background is only ever enlarged, when the canvas is taller. A canvas of 1080 by 2400 over
  // a height of 2340 makes it 1080 by 2420.
  if (canvas.y > m_pPinataBg->Size().y) m_pPinataBg->SetSize({canvas.x, canvas.y + 20});
  Party().OwedHelp().Ask(*this);
}

void ActivityPinataLayer::RefreshPropSliderUI() {
  m_pPropSlider->SetValue(Party().GetTargetSliderValue());
  for (int index = 0; index < std::ssize(m_pBoxList); ++index) {
    Node& box = *m_pBoxList[index];
    const PinataCfgInfo* pinata = Party().GetPinataCfgByIndex(index);
    box.Find("Text")->Get<Text>()->SetNumber(pinata ? pinata->m_nNeedPropNum : 0);
    // Reached piñatas glow and broken ones vanish. With two reached and one broken, box 0 is
    // hidden, box 1 glows and box 2 stays plain.
    box.Find("guang")->SetActive(index < Party().GetCurTargetIndex());
    box.SetActive(index >= Party().GetCurBreakTime());
  }
}

void ActivityPinataLayer::RefreshStickState() {
  m_pHitBtn->SetActive(Party().IsCanHitPinata());
  m_pPlayBtn->SetActive(!Party().IsCanHitPinata());
  m_pPinataTipTex->SetText(Hint());
  m_pStickNumTex->SetText(fmt::format("{}/{}", Party().GetPropNum(), Party().GetMaxPropNum()));
}

void ActivityPinataLayer::RefreshPinataSpine() {
  // No breaks give level 1. After the third break the sum would be 4, for which there is no
  // piñata, so it is held at 3.
  const int level = std::min(Party().GetCurBreakTime() + 1, ActivityPinataManager::kPinataCount);
  const auto hang_up = [this, skin = fmt::format("lv{}", level)](const AssetHandle<Clip>& clip) {
    m_pPinataSpine->SetActive(true);
    m_pPinataSpine->SetClip(clip.Result()).SetSkin(skin).Play("play").ThenLoop("loop");
    // The breaking view gets the same clip and skin now, so that it can play at once when the hit
    // button is tapped.
    m_pBreakPinataSpine->SetClip(clip.Result()).SetSkin(skin);
  };
  // This runs again after a purchase, so the handle of the former clip is let go before the next
  // load takes its place.
  m_pPinataSpineHandle.Release();
  m_pPinataSpineHandle = LoadAssetAsync<Clip>(
      fmt::format("Spine/Pinata/Pnt{0}/pnt_{0}_SkeletonData.asset", level), *this, hang_up);
}

// The party pack was bought over this screen.
void ActivityPinataLayer::OnCommonRewardDismiss() {
  // During a break the layer is on its way out, so there is nothing to redraw.
  if (m_bIsBreaking) return;
  RefreshPinataSpine();
  BuySuccessRefreshPropSliderUI();
}

void ActivityPinataLayer::BuySuccessRefreshPropSliderUI() {
  // The refresh below jumps the slider to its new value. The old one is kept, put back and then
  // run up to the new one over half a second.
  const float shown = m_pPropSlider->Value();
  RefreshPropSliderUI();
  RefreshStickState();
  const auto fill = [this](float value) { m_pPropSlider->SetValue(value); };
  fill(shown);
  ValueTo(*this, shown, Party().GetTargetSliderValue(), 0.5f, fill);
}

void ActivityPinataLayer::ShowTip(int index) {
  // The row is used unchecked, so index must be that of an existing piñata, 0 to 2.
  const PinataCfgInfo& pinata = *Party().GetPinataCfgByIndex(index);
  ShowAmount(*m_pTipGold, *m_pTipGoldNum, pinata.m_nRewardGold);
  ShowAmount(*m_pTipMagic, *m_pTipMagicNum, pinata.m_nRewardMagic);
  m_pBoxRewardTip->SetLocalPosition(
      {m_pBoxList[index]->LocalPosition().x, m_pBoxRewardTip->LocalPosition().y});
  m_pBoxRewardTipAnim->Play(kTipShow);
  // Without the cancel, a tip opened 1.5 seconds after another would be hidden by the first one's
  // timer after half a second.
  tip_wait_.Cancel();
  tip_wait_ = After(*this, kTipSeconds, [this] { HideTip(); });
}

void ActivityPinataLayer::HideTip() { m_pBoxRewardTipAnim->PlayBackwards(kTipShow); }

void ActivityPinataLayer::OnClickHitBtn() {
  m_pPinataSpine->SetActive(false);
  m_pBreakPinataRoot->SetActive(true);
  m_pBreakPinataSpine->Play("play").ThenLoop("loop");
  AudioManager::Instance().PlaySound(sound::kPinataShow);
}

void ActivityPinataLayer::OnClickBreakBtn() {
  // The event can run out while the breaking view is open, so both conditions are asked again at
  // the tap.
  if (!Party().IsActivityOpen() || !Party().IsCanHitPinata()) return;
  m_bLock = m_bIsBreaking = true;
  m_pBreakBtn->SetActive(false);
  // The break and the debt are saved together, so that nothing that cuts the animation short can part them.
  const PinataCfgInfo& pinata = *Party().GetPinataCfgByIndex(Party().GetCurBreakTime());
  // The row was fetched before this call, because the break count that selects it now moves on to
  // the next piñata.
  Party().BreakPinata();
  RewardManager::Inst().ObtainsRewards(ContentsOf(pinata), ERewardType::Normal, ERewardSource::Pinata);
  m_pBreakPinataSpine->Play("atk").Then(*this, [this] { LayerDismiss(); });
  // Both sounds are timed from the start of "atk" and not by the clip itself, so a change of the
  // animation's timing needs new constants.
  After(*this, kLastSwingAt, [] { AudioManager::Instance().PlaySound(sound::kMagicStickShow); });
  After(*this, kBurstAt, [] { AudioManager::Instance().PlaySound(sound::kPinataBreak); });
}

// Every way of closing starts here: the end of the break, the back key, the end of the event.
void ActivityPinataLayer::PlayHideAnimation() {
  VHLayer::PlayHideAnimation();
  // Only a break has booked rewards to show; an ordinary close ends here.
  if (!m_bIsBreaking) return;
  RewardManager::Inst().OpenRewardScreen();
  AudioManager::Instance().PlaySound(sound::kBonus);
}

void ActivityPinataLayer::OnClickPlayBtn() {
  // Taps stay locked while the atlas loads. The draw settings are reset before the game layer is
  // asked for, so they are in place when it opens.
  m_bLock = true;
  ThemeLayerManager::Inst().InitGameSpriteAtlas(*this, [] {
    UserData::Instance().Set3CardPattern(false);
    UserData::Instance().ResetDrawType();
    EventManager::Dispatch(VHEventType::ShowGameLayer);
  });
}

void ActivityPinataLayer::OnClickCloseBtn() {
  const OwedScreen offer = Party().OwedGiftOffer();
  if (!offer.IsOwed()) return LayerDismiss();
  Party().m_pPinataIconPos = m_pStickNumTex->GetNode().WorldPosition();
  // Tells the pack's close button to go on to the home screen instead of just dismissing itself.
  // It has to be set before the offer is asked for.
  Party().giftLayerFromHome = false;
  offer.Ask(*this);
}

// The help counts as seen for the event once it has come up, however it was asked for.
void ActivityPinataLayer::OnClickHelpBtn() { Party().OwedHelp().Show(*this); }
