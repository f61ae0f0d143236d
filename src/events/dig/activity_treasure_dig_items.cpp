/*
 * Draws the dig board from the manager's record: stones over cells, treasure pictures beneath them
 * and a panel of counts. A tap on a stone passes the guards, spends a hammer, opens the cell in
 * the record and only then plays the animation. One click flag in the manager is shared by all
 * cells, so a second dig waits until the first has finished opening.
 */
#include "events/dig/activity_treasure_dig_items.h"

#include <fmt/core.h>

#include "engine/motion/clip_player.h"
#include "engine/motion/timer.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/dig/dig_art.h"
#include "frame/events/event_manager.h"
#include "frame/sound/audio_manager.h"

namespace {

constexpr float kCrackSoundDelay = 0.5f;
constexpr int kGuideDrawOrder = 1;

ActivityTreasureDigMananger& Dig() { return ActivityTreasureDigMananger::Inst(); }

// Columns and rows that a treasure covers as it lies.
TreasureGridPos Extent(const TreasureData& treasure) {
  // Indexed by the value of m_eGridType, so the entries must keep the order of that enum.
  constexpr TreasureGridPos kTall[] = {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}};
  const TreasureGridPos tall = kTall[static_cast<int>(treasure.m_eGridType)];
  if (treasure.m_eTreasureRotate == ERotateType::eRotate0) return tall;
  // Either quarter turn swaps the sides: one column by three rows becomes three columns by one
  // row.
  return {tall.y, tall.x};
}

}  // namespace

// Cells are 100 units wide, and rows count downwards while the scene's y grows upwards. On a 5 by
// 5 grid cell (0, 0) lies at (-200, 200) and cell (2, 2) at (0, 0).
Vec2 CellPosition(int x, int y, TreasureGridPos grid) {
  return {100.0f * x + 50 - 50.0f * grid.x, 50.0f * grid.y - 100.0f * y - 50};
}

Vec2 PicturePosition(const TreasureData& treasure, TreasureGridPos grid) {
  // Taken as the top left cell of the treasure, so the list must not be empty and its order
  // matters. On a 5 by 5 grid an unturned 1 by 2 treasure starting at (1, 0) is centred at (-100,
  // 150), midway between its two cells.
  const TreasureGridPos first = treasure.m_pAllGridIndex.front();
  const TreasureGridPos size = Extent(treasure);
  return {100.0f * first.x + 50.0f * size.x - 50.0f * grid.x,
          50.0f * grid.y - 100.0f * first.y - 50.0f * size.y};
}

float PictureRotation(const TreasureData& treasure) {
  switch (treasure.m_eTreasureRotate) {
    case ERotateType::eRotate270: return 270;
    case ERotateType::eRotate90: return 90;
    case ERotateType::eRotate0: break;
  }
  return 0;
}

void ActivityTreasureDigChessItem::OnEnable() {
  m_pBtn->on_click.Add(*this, [this] { OnClickSelfBtn(); });
}

void ActivityTreasureDigChessItem::OnDisable() { m_pBtn->on_click.Remove(*this); }

void ActivityTreasureDigChessItem::SetData(int x, int y) {
  m_nPosX = x;
  m_nPosY = y;
  GetNode().SetName("Cell" + std::to_string(x) + "_" + std::to_string(y));
  bIsClicked = Dig().GetGridOpenState(x, y);
  m_pCover->SetActive(!bIsClicked);
  // The stone depends on the cell alone, so it looks the same each time the board is built: (1, 0)
  // gives 7 % 3 = 1 and stone2, (1, 1) gives 12 % 3 = 0 and stone1.
  m_pCover->Get<Image>()->SetSprite(dig_art::Art("stone" + std::to_string(1 + (x * 7 + y * 5) % 3)));
  m_pOpenAnim->Stop();
  m_pOpenAnim->SetActive(false);
  SetGuideLayer(false);
}

void ActivityTreasureDigChessItem::SetGuideLayer(bool is_guided) {
  m_bIsGuideGrid = is_guided;
  GetNode().SetDrawOrder(is_guided ? std::optional(kGuideDrawOrder) : std::nullopt);
  m_pHand->SetActive(is_guided);
}

void ActivityTreasureDigChessItem::PlayReveal() {
  // Purely visual: neither bIsClicked nor the record changes, so the cell still counts as undug.
  if (bIsClicked) return;
  m_pCover->SetActive(false);
  m_pOpenAnim->SetActive(true);
  m_pOpenAnim->Play("play2");
}

// A dug cell takes no tap, and so spends no pickaxe.
void ActivityTreasureDigChessItem::OnClickSelfBtn() {
  if (Dig().GetIsClickChessItem() || bIsClicked || Dig().GetGridOpenState(m_nPosX, m_nPosY)) return;
  if (Dig().IsHeld()) return;  // its board closes at its next tick
  if (!Dig().ConsumeProp()) return EventManager::Dispatch(VHEventType::OnTreasureHummerLack);
  After(*this, kCrackSoundDelay, [] { AudioManager::Instance().PlaySound(sound::kIceBreaking); });
  bIsClicked = true;
  // The record is changed before the animation starts, so OnOpened can already tell whether this
  // dig finished the level.
  Dig().OpenGrid(m_nPosX, m_nPosY);
  EventManager::Dispatch(VHEventType::OnOpenChessGrid, GetNode().WorldPosition());
  m_pCover->SetActive(false);
  m_pOpenAnim->SetActive(true);
  m_pOpenAnim->Play("play").Then(*this, [this] { OnOpened(); });
  Dig().SetIsClickChessItem(true);
  if (!m_bIsGuideGrid) return;
  SetGuideLayer(false);
  Dig().DoNextGuide();
}

void ActivityTreasureDigChessItem::OnOpened() {
  m_pOpenAnim->SetActive(false);
  // After the dig that finishes a level the flag stays set, which keeps the other cells from being
  // tapped while the reward is handled.
  if (!Dig().IsLevelComplete()) Dig().SetIsClickChessItem(false);
}

TreasureData& ActivityTreasureDigChessTargetItem::Data() const {
  // Looked up afresh on each call because the manager owns the list; an index outside the current
  // level's list throws.
  return Dig().GetAllGridTarget().at(m_nIndex);
}

void ActivityTreasureDigChessTargetItem::SetData(int index) {
  m_nIndex = index;
  const TreasureData& treasure = Data();
  m_pImage->SetSprite(dig_art::Big(treasure.m_pTreasureId)).SetNativeSize();
  GetNode().SetRotation(PictureRotation(treasure));
  GetNode().SetLocalPosition(PicturePosition(treasure, Dig().GetChessGrid()));
  m_pStarEffect->SetActive(false);
}

void ActivityTreasureDigRewardShowItem::SetData(int treasure_id) {
  m_nTargetId = treasure_id;
  m_pIcon->SetSprite(dig_art::Small(treasure_id));
  m_pGainEffect->SetActive(false);
  Refresh();
}

void ActivityTreasureDigRewardShowItem::Refresh() {
  // If the level has no such kind, the loop ends without touching the panel.
  for (const TreasureTargetInfo& kind : Dig().GetAllTargetInfos()) {
    if (kind.m_nTargetId != m_nTargetId) continue;
    const bool done = kind.m_nCurCollectNum >= kind.m_nTargetNum;
    m_pDone->SetActive(done);
    m_pCount->GetNode().SetActive(!done);
    m_pCount->SetText(fmt::format("<color=#82F422>{}</color><color=#FFFFFF>/{}</color>",
                                  kind.m_nCurCollectNum, kind.m_nTargetNum));
  }
}

void ActivityTreasureDigRewardShowItem::ShowGain() {
  m_pGainEffect->SetActive(true);
  After(*this, 1, [this] { m_pGainEffect->SetActive(false); });
}
