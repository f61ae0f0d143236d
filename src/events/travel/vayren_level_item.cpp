/*
 * Draws one station of the travel map and animates its change of state. SetLevelData binds a
 * pooled item to a level, then RefreshState works out the trail slot, the look and the fill of the
 * road. The lock state is not stored here but read from ActivityVayrenManager through nIndex
 * whenever it is needed. The two PlayChange methods belong together: the finished station fills
 * its trail while the next one waits the same time before it opens. Both keep their timing in
 * change_, which OnDisable kills.
 */
#include "events/travel/vayren_level_item.h"

#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/sound/audio_manager.h"

namespace {

constexpr float kRewardStationScale = 1.2f;
constexpr float kBackgroundIconScale = 0.8f;
constexpr float kTrailDelay = 0.5f;
constexpr float kTrailSeconds = 0.5f;
constexpr float kBigLockSeconds = 1;
constexpr int kFinalStretchSlider = 1;

// Not every kind of station has every part.
template <class Part>
void Show(const Ref<Part>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

const char* VayrenLevelItem::TemplateOf(int index) {
  if (index == kLast) return "Prefabs/Components/ActivityVayren/VayrenLastLevelBtn";
  if (index == kLast - 1) return "Prefabs/Components/ActivityVayren/VayrenLastLevelBtn1";
  return "Prefabs/Components/ActivityVayren/VayrenLevelBtn";
}

void VayrenLevelItem::Awake() {
  m_pLevelBtn->on_click.Add(*this, [this] { OnClickSelf(); });
  if (m_pPreviewBgBtn) m_pPreviewBgBtn->on_click.Add(*this, [this] { PreviewBackgroundOf(pLevelData); });
}

// What was under way must not go on when the pool hands this out as another level.
void VayrenLevelItem::OnDisable() {
  change_.Kill();
  if (m_pAnimSpine) m_pAnimSpine->Stop();
  // The next level may use another trail slot, and RefreshSlider switches on just its own, so the
  // old road has to be hidden here.
  ResetAllSlider();
}

void VayrenLevelItem::SetLevelData(int levelIndex) {
  // The index goes first because State() looks itself up by it, and the level data must be in
  // place before RefreshState asks whether the level pays.
  nIndex = levelIndex;
  m_pLevelTex->SetNumber(levelIndex + 1);
  pLevelData = ActivityVayrenManager::GetTravelDataByIndex(levelIndex);
  RefreshState();
  RefreshTravelPicture(levelIndex);
}

void VayrenLevelItem::RefreshState() {
  // The slot is the place within a repeating block: with blocks of 10, index 23 would use slot 3.
  // The station before the last ignores its place and takes slot 1.
  nSliderIndex =
      nIndex == kLast - 1 ? kFinalStretchSlider : nIndex % ActivityVayrenManager::VayrenLoopItemsCount;
  SetUIState(State());
  RefreshSlider();
}

// Takes the state as an argument so that the animations decide when a new look appears. Whatever
// is neither locked nor won is drawn as the level to play next.
void VayrenLevelItem::SetUIState(ELockState eState) {
  const bool locked = eState == ELockState::Locked;
  const bool won = eState == ELockState::Unlocked;
  const bool pays = pLevelData.HasReward();
  Show(m_pNormalLock, locked);
  Show(m_pAnimSpine, !locked && !won);
  if (!locked && !won) m_pAnimSpine->Loop("03play_loop");
  Show(m_pNormalUnlock, won);
  Show(m_pCompletedObj, won);
  Show(m_pLastLockImage, locked);
  Show(m_pLastLockSpine, false);

  Show(m_pNormalObj, !pays && !locked);
  Show(m_pHardState, pays);
  Show(m_pHardLock, pays && locked);
  Show(m_pHardUnlocked, pays && won);
  if (m_pScaleRoot) m_pScaleRoot->SetScale(pays ? kRewardStationScale : 1);
  if (pays) SetRewardUI(locked && nIndex == kLast);
}

void VayrenLevelItem::SetRewardUI(bool isLock) {
  ShowRewardsOf(pLevelData);
  const bool is_background = pLevelData.Background().has_value();
  m_pHardRewardIcon->GetNode().SetScale(is_background ? kBackgroundIconScale : 1);
  Show(m_pLockedBg, is_background && isLock);
  Show(m_pPreviewBgBtn, is_background);
}

Image* VayrenLevelItem::Trail() const {
  // The last station has no trails and gets null, which callers must test for.
  return m_pAllLineSlider.empty() ? nullptr : &*m_pAllLineSlider.at(nSliderIndex);
}

void VayrenLevelItem::RefreshSlider() {
  Image* trail = Trail();
  if (!trail) return;
  trail->SetFillAmount(State() == ELockState::Unlocked ? 1 : 0).GetNode().Parent()->SetActive(true);
}

void VayrenLevelItem::ResetAllSlider() {
  for (const Ref<Image>& trail : m_pAllLineSlider) {
    if (trail) trail->SetFillAmount(0).GetNode().Parent()->SetActive(false);
  }
}

void VayrenLevelItem::RefreshTravelPicture(int index) {
  ActivityVayrenManager& series = ActivityVayrenManager::Inst();
  // Hides the picture as well as showing it, since a pooled station may carry one from its
  // previous level.
  Show(m_pTravelPicture, series.HasTravelPicture(index));
  if (!series.HasTravelPicture(index)) return;
  m_pTravelPicture->GetNode().At(series.FigureTravelPicturePos(index));
  series.SetTravelPictureImage(*m_pTravelPicture, index);
}

void VayrenLevelItem::PlayChangeToUnlockedStateAnim() {
  AudioManager::Instance().PlaySound(sound::kCompleteLevel);
  SetUIState(ELockState::Unlocked);
  // SetUIState has just shown the finished marker; it is hidden again until the clip that leads up
  // to it has ended.
  Show(m_pNormalUnlock, false);
  Show(m_pAnimSpine, true);
  m_pAnimSpine->Play("04loop_loop").Then(*this, [this] {
    Show(m_pNormalUnlock, true);
    Show(m_pAnimSpine, false);
  });
  if (m_pCompletedObj) m_pCompletedObj->Play("play").ThenLoop("loop");
  if (Image* trail = Trail()) {
    const auto fill = [trail](float amount) { trail->SetFillAmount(amount); };
    // The trail starts after 0.5 s and is full at 1 s, which is the time the next station waits in
    // PlayChangeToUnlokingStateAnim.
    change_ = ValueTo(*this, 0, 1, kTrailSeconds, fill).Delay(kTrailDelay);
  }
}

// It waits until the trail from the station before has arrived.
void VayrenLevelItem::PlayChangeToUnlokingStateAnim() {
  change_ = Sequence(*this).Wait(kTrailDelay + kTrailSeconds);
  // The last station adds a step: its big lock starts to open at 1 s, and the unlocking look
  // follows at 2 s.
  if (nIndex == kLast) {
    change_
        .Then([this] {
          Show(m_pLastLockImage, false);
          Show(m_pLastLockSpine, true);
          m_pLastLockSpine->Play("lock2");
        })
        .Wait(kBigLockSeconds);
  }
  change_.Then([this] {
    SetUIState(ELockState::Unlocking);
    // Replaces the loop that SetUIState has just started, so that the opening clip is seen first.
    // The last station has already shown its own lock opening.
    if (nIndex != kLast) m_pAnimSpine->Play("02lock_play").ThenLoop("03play_loop");
  });
}

// A won station matches neither test, and a locked one without a background does nothing, because
// PreviewBackgroundOf returns early.
void VayrenLevelItem::OnClickSelf() {
  if (State() == ELockState::Locked) PreviewBackgroundOf(pLevelData);
  if (State() == ELockState::Unlocking) ActivityVayrenManager::Inst().StartPlayVayrenGame();
}
