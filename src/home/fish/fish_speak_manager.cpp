/*
 * Queues the reasons a fish may have to speak and turns one at a time into a bubble. A repeating
 * timer and accepted clicks both end in ShowSpeak, which takes the oldest reason, rolls against
 * its chance, picks a fish and grows the bubble. Update then keeps the bubble near the fish, and
 * HideBubble shrinks it when its time is up, the fish nears the edge or the player leaves home.
 * speakSeq runs the growing and the wait, hideSeq the shrinking; HideBubbleAtOnce ends both and
 * restores the resting state that GrowBubble starts from.
 */
#include "home/fish/fish_speak_manager.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/text/text_key.h"
#include "frame/text/ui_localization.h"
#include "home/fish/fish_sprite.h"

namespace {

constexpr float kFirstTickSeconds = 5, kTickSeconds = 25;
constexpr double kClickGapSeconds = 1;
constexpr int kSpeakerTries = 20;
constexpr float kGrowSeconds = 0.3f, kShownSeconds = 5, kShrinkSeconds = 0.4f;
constexpr float kPointerAboveFish = 70, kBubbleAbovePointer = 60;
constexpr float kPointerMargin = 60, kBubbleMargin = 160;

struct Speech {
  float percent_chance;
  std::vector<int> lines;
};

// ShowSpeak rolls once against the chance, a percentage; 100 can't fail, because the roll goes no
// higher.
Speech SpeechFor(EFishSpeakType reason) {
  using namespace txt;
  switch (reason) {
    case EFishSpeakType::ChangeBG: return {100, {kFishHalfway, kFishContinue, kFishTapPlay, kFishUseWand}};
    case EFishSpeakType::GameWin: return {60, {kFishHardDeal, kFishHardVictory, kFishKnewYoudWin}};
    case EFishSpeakType::PlayerClick:
      return {80, {kFishHowsYourDay, kFishSwimming, kFishManyVictories, kFishNiceToSeeYou}};
    case EFishSpeakType::BackHome:
      return {20, {kFishHalfwayAgain, kFishContinueAgain, kFishTapPlayAgain, kFishUseWandAgain}};
    case EFishSpeakType::NoOperation: break;
  }
  return {60,
          {kFishHowsYourDay, kFishSwimming, kFishManyVictories, kFishNiceToSeeYou, kFishFavoriteGame,
           kFishChallengeYourself, kFishReadyForGame, kFishLetsPlay, kFishCalmOcean, kFishHereWithYou,
           kFishSeeYouEveryDay, kFishEightyMoves}};
}

// Takes the node `share` of the way to a point sideways, and all the way up or down.
void Trail(Node& node, Vec2 point, float margin, float share) {
  // On a canvas 1080 wide with a margin of 160 the point is held between -380 and 380, so a bubble
  // stays inside the screen while its fish swims on.
  const float reach = UserData::Instance().GetCanvasWidth() / 2 - margin;
  node.At(Lerp(node.AnchoredPosition().x, std::clamp(point.x, -reach, reach), share), point.y);
}

}  // namespace

void FishSpeakManager::OnEnable() {
  EventManager::Register(VHEventType::OnSetFishSpeak, *this, &FishSpeakManager::SetCanSpeak);
  EventManager::Register(VHEventType::OnEnterHome, *this, &FishSpeakManager::OnEnterHome);
  EventManager::Register(VHEventType::OnLeaveHome, *this, &FishSpeakManager::OnLeaveHome);
  EventManager::Register(VHEventType::OnSetFishTarget, *this, &FishSpeakManager::OnClickSetFishTarget);
}

void FishSpeakManager::Start() {
  bIsInHomeLayer = UserData::Instance().GetIsInHomeScene();
  tick_ = Every(*this, kFirstTickSeconds, kTickSeconds, [this] { ShowSpeak(); });
}

void FishSpeakManager::OnDisable() {
  EventManager::UnRegisterAll(*this);
  tick_.Cancel();
}

void FishSpeakManager::OnEnterHome() {
  if (UserData::Instance().GetIsInHomeScene()) bIsInHomeLayer = true;
}

void FishSpeakManager::OnLeaveHome() {
  if (UserData::Instance().GetIsInHomeScene()) return;
  bIsInHomeLayer = false;
  HideBubble();
}

void FishSpeakManager::SetCanSpeak(EFishSpeakType reason) {
  // A reason already waiting is not queued twice. Reasons other than a click stay until a tick of
  // the timer takes them.
  if (std::ranges::count(pSpeakEventType, reason) > 0) return;
  if (reason != EFishSpeakType::PlayerClick) return pSpeakEventType.push_back(reason);
  const double now = Scene::Inst().UnscaledTime();
  // The gap uses unscaled time, so it doesn't stretch or shrink with the game's time scale. A
  // click exactly 1 second after the last accepted one is still dropped.
  if (nLastClickFishTime && now - *nLastClickFishTime <= kClickGapSeconds) return;
  nLastClickFishTime = now;
  pSpeakEventType.push_back(reason);
  ShowSpeak();
}

void FishSpeakManager::ShowSpeak() {
  if (!bIsInHomeLayer) return;
  if (pSpeakEventType.empty()) {
    if (bSpeakShowing || !UserData::Instance().GetIsNoOperationState()) return;
    eFishSpeakType = EFishSpeakType::NoOperation;
  } else {
    eFishSpeakType = pSpeakEventType.front();
    pSpeakEventType.erase(pSpeakEventType.begin());
    // A queued reason replaces a bubble that is showing, and is used up even if the roll below
    // then fails.
    HideBubbleAtOnce();
  }
  if (Random::Inst().Range(0.0f, 100.0f) > SpeechFor(eFishSpeakType).percent_chance) return;
  m_pTargetObj = ChooseSpeaker();
  if (m_pTargetObj) GrowBubble();
}

Ref<Node> FishSpeakManager::ChooseSpeaker() const {
  if (eFishSpeakType == EFishSpeakType::PlayerClick && m_pClickTargetObj) return m_pClickTargetObj;
  for (int tries = 0; tries < kSpeakerTries && !m_pAllFish.empty(); ++tries) {
    const Ref<FishSprite>& fish = Random::Inst().Pick(m_pAllFish);
    if (fish && fish->IsInHalf()) return fish->GetNode();
  }
  return {};
}

void FishSpeakManager::RefreshSpeakText() {
  const Speech speech = SpeechFor(eFishSpeakType);
  m_pSpeakTex->ResetKey(Random::Inst().Pick(speech.lines));
}

void FishSpeakManager::Update() {
  if (!bSpeakShowing || !m_pTargetObj) return;
  // Over the home screen's logo and buttons, but never over a popup.
  const bool only_home = bIsInHomeLayer && LayerManagement::Instance().GetLayerCount() == 1;
  m_pSpeakRoot->SetDrawOrder(only_home ? std::optional(1) : std::nullopt);
  FollowSpeaker(0.4f, 0.2f);
  if (!FishSprite::IsWellOnScreen(*m_pTargetObj)) HideBubble();
}

void FishSpeakManager::FollowSpeaker(float pointer_share, float bubble_share) {
  Trail(*m_pArrowImage, m_pTargetObj->AnchoredPosition() + Vec2{0, kPointerAboveFish}, kPointerMargin,
        pointer_share);
  // While scaling, the bubble is a child of the pointer and moves with it, so only the pointer is
  // placed.
  if (bIsScaleing) return;
  Trail(*m_pBg, m_pArrowImage->AnchoredPosition() + Vec2{0, kBubbleAbovePointer}, kBubbleMargin,
        bubble_share);
}

// The bubble hangs on its pointer while that grows or shrinks, and otherwise trails after it.
void FishSpeakManager::SetScaling(bool scaling) {
  // Doing nothing on an unchanged state matters when a bubble is hidden while it still grows: the
  // pointer keeps its present size and shrinks from there.
  if (std::exchange(bIsScaleing, scaling) == scaling) return;
  m_pArrowImage->SetScale(1);
  m_pBg->SetParent(scaling ? *m_pArrowImage : *m_pSpeakRoot);
  m_pBg->SetAsFirstSibling();
}

void FishSpeakManager::GrowBubble() {
  bSpeakShowing = true;
  m_pSpeakRoot->SetActive(true);
  // Shares of 1 put both parts straight at the fish. This comes before SetScaling(true), after
  // which FollowSpeaker would skip the bubble and leave it at its old place.
  FollowSpeaker(1, 1);
  SetScaling(true);
  RefreshSpeakText();
  speakSeq = Sequence(*this)
                 .Append(ScaleTo(m_pArrowImage, 1, kGrowSeconds).From(0))
                 .Then([this] { SetScaling(false); })
                 .Wait(kShownSeconds)
                 .Then([this] { HideBubble(); });
}

void FishSpeakManager::HideBubble() {
  // Update calls this each frame while the fish is near the edge, so a shrink under way must not
  // be started anew. bSpeakShowing stays true until it ends, and the bubble keeps following.
  if (!bSpeakShowing || hideSeq.IsActive()) return;
  speakSeq.Kill();
  SetScaling(true);
  hideSeq =
      ScaleTo(m_pArrowImage, 0, kShrinkSeconds).OwnedBy(*this).OnComplete([this] { HideBubbleAtOnce(); });
}

void FishSpeakManager::HideBubbleAtOnce() {
  speakSeq.Kill();
  hideSeq.Kill();
  SetScaling(false);
  m_pSpeakRoot->SetActive(false);
  bSpeakShowing = false;
}
