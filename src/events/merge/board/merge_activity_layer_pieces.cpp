// The create button, and the life of the pieces' views.

#include "engine/motion/tweens.h"
#include "engine/platform/random.h"
#include "events/merge/board/merge_activity_layer.h"
#include "events/merge/board/merge_item.h"
#include "events/merge/screens/cinderella_earn_more_layer.h"
#include "events/merge/templates.h"
#include "frame/kit/kit.h"
#include "frame/layers/layer_management.h"
#include "frame/sound/audio_manager.h"

namespace {

int RandomFreeCell() {
  const std::vector<int> cells = MergeData::Instance().FreeCells();
  return Random::Inst().Fresh().Pick(cells);
}

bool IsBoardFull() { return MergeData::Instance().GetMergeItemDataDicNum() >= MergeCfg::kCellCount; }

}  // namespace

void MergeActivityLayer::CreateItemAction() {
  MergeData& record = MergeData::Instance();
  record.m_fTime = 0;
  if (m_bIsDismiss || !MergeData::IsActivityOpen()) return;
  HideFingerAction();
  if (IsBoardFull() || record.m_nActivityMonetaryNum <= 0) {
    AudioManager::Instance().PlaySound(sound::kShake);
    return IsBoardFull() ? ShowTips(txt::kBoardIsFull) : OfferMoreCurrency();
  }

  AudioManager::Instance().PlaySound(sound::kTouchFish);
  const int guided_cell = NetGuideAction();
  const int cell =
      guided_cell > 0 && record.CheckCanAddItemOfBoxIndex(guided_cell) ? guided_cell : RandomFreeCell();
  MergeItem& item = AddPiece(cell, MergeCfg::kMain, MergeCfg::DrawNewLevel(record.GetCurMaxLv()));
  record.AddActivityMonetaryNum(-1);  // last, as it saves: the file never has the cost without the piece
  UpdatePlayTextNum();
  m_pAnimation_Top->Play("merge1").ThenLoop("idle");
  After(*this, item.ShowFlyAction(m_pCreateItemPos->WorldPosition()), [this] { UnLock(); });
}

// False when there is no room.
bool MergeActivityLayer::CreateItemOfMergeId(int mergeId, int mergeLv, const MergeItem& source) {
  if (IsBoardFull()) return false;
  MergeItem& item = AddPiece(RandomFreeCell(), mergeId, mergeLv);
  item.GetNode().SetSiblingIndex(source.GetNode().SiblingIndex());
  After(*this, item.ShowFlyToTargetPosAction(source.Position()), [this] { UnLock(); });
  return true;
}

MergeItem& MergeActivityLayer::AddPiece(int boxIndex, int mergeId, int mergeLv) {
  MergeData::Instance().AddMergeItemData(MergeItemData::Make(boxIndex, mergeId, mergeLv));
  return CreateMergeItem(boxIndex);
}

// The view of a piece that is in the record.
MergeItem& MergeActivityLayer::CreateMergeItem(int boxIndex) {
  if (mFreeMergeItemList.empty())
    mFreeMergeItemList.push_back(Make(kMergeItemTemplate, *mMergeNode).Get<MergeItem>());
  MergeItem& item = *mFreeMergeItemList.back();
  mFreeMergeItemList.pop_back();
  item.Init(*this, boxIndex);
  item.GetNode().SetAsLastSibling();
  m_pMergeItemDic[boxIndex] = item;
  mCreateNewMergeItemOfTip = true;
  NoteLevel(item.GetLv());
  return item;
}

void MergeActivityLayer::Recycle(MergeItem& item) {
  if (m_pSelectItem == &item) m_pSelectItem = nullptr;
  item.SetActive(false);
  mFreeMergeItemList.push_back(item);
}

// A piece has landed. Nothing waits for it but the popup of its level and the tutorial: the screen's lock
// is for its opening and its video, and would hold the back key and the video button for a flight.
void MergeActivityLayer::UnLock() {
  m_nChangeLv = m_nChangeLv || MergeData::Instance().IsNewLevelOwed();
  ContinueGuide();
}

void MergeActivityLayer::UpdatePlayTextNum() {
  const int currency = MergeData::Instance().m_nActivityMonetaryNum;
  m_pText_Num->SetText(kit::CountText(currency));
  m_pNewTextNode->SetActive(currency > 0);
}

void MergeActivityLayer::OfferMoreCurrency() {
  LayerManagement::Instance().ShowLayer(ELayerName::CinderellaEarnMoreLayer, *this, [this](VHLayer* popup) {
    if (popup)
      static_cast<CinderellaEarnMoreLayer*>(popup)->m_successCallback =
          Guard(*this, [this] { ShowFlyAction(); });
  });
}

// The currency of a video flies into the create button.
void MergeActivityLayer::ShowFlyAction() {
  const Vec2 end = m_pCreateItemPos->WorldPosition();
  mBtnCreateItem->SetInteractable(false);  // greyed until the currency is there to spend
  m_pFlyIcon->SetActive(true).SetScale(1).SetWorldPosition(m_eFlyIconPos);
  m_pSeqFly.Kill();
  m_pSeqFly = Sequence(*this)
                  .Append(ScaleTo(m_pFlyIcon, 1.35f, 0.25f))
                  .Append(ScaleTo(m_pFlyIcon, 1.25f, 0.1f))
                  .Append(JumpTo(m_pFlyIcon, end, /*height=*/2, 0.25f, Space::World).Ease(Ease::InSine))
                  .Wait(0.05f)
                  .Then([this] {
                    UpdatePlayTextNum();
                    m_pFlyAnimation_Boom->Play("animation");
                    AudioManager::Instance().PlaySound(sound::kTreasureDigGet);
                    mBtnCreateItem->SetInteractable(true);
                  })
                  .Append(ScaleTo(m_pFlyIcon, 0.2f, 0.2f))
                  .Then([this] { m_pFlyIcon->SetActive(false); })
                  .Append(ScaleTo(mBtnCreateItem, 1.2f, 0.1f))
                  .Append(ScaleTo(mBtnCreateItem, 1, 0.1f));
}
