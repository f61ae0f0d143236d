#pragma once

#include <map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "events/merge/merge_data.h"
#include "frame/layers/vh_layer.h"

class ClipPlayer;
class GuideLayer;
class HomeBtnItem;
class MergeItem;
class MergeNewItemLayer;
class RewardedVideoButton;
class ScrollView;
class Slider;
class Text;

// The merge board. It holds views only: every change reaches MergeData first and is shown afterwards, so
// the screen may close at any moment. Positions are world units, and -1 is no cell.
class MergeActivityLayer : public VHLayer {
 public:
  static constexpr float kLevelPitch = 98;  // of the icons in the strip
  static constexpr float kLevelIconScale = 0.6f;

  // What the pieces report and ask.
  void OnItemPressed(MergeItem& item);
  void MergeItemMoveDelegate();  // the press has become a drag
  void OnItemDragged(MergeItem& item);
  MergeDrop OnItemReleased(MergeItem& item, bool was_dragged);
  void ShowRewardAction(MergeItem& item);                // collects it
  void MergeItemBubbleTimeEndDelegate(MergeItem& item);  // its bubble ran out or was freed
  void HiddenCanMergeLight();
  int SelectItemBoxIndexDelegate() const;  // the cell under the selected piece
  Vec2 GetMergeBoxItemPosOfIndex(int boxIndex) const;
  bool IsWatchingVideo() const;
  bool HoldsBubbles() const;  // their countdowns stand still

  // Offers a way out of the selected bubble.
  struct BubblePanel {
    Ref<Node> node;
    Ref<Button> gold_button;
    Ref<Text> price;
  };

  Ref<Node> m_Layer;  // all but the backdrop; grows when the screen opens
  Ref<Button> mBtnClose, mBtnCreateItem;
  Ref<Text> m_pText_Num;
  Ref<Node> m_pNewTextNode, m_pCreateItemPos;
  Ref<ClipPlayer> m_pAnimation_Top;

  Ref<Node> mChessboard, mMergeNode;
  std::map<int, Ref<Node>> m_pMergeBoxItemDic;  // the cells
  std::map<int, Ref<MergeItem>> m_pMergeItemDic;

  Ref<Node> m_pTopNode, m_pTopContent;
  Ref<ScrollView> m_Scroll;
  std::vector<Ref<Image>> m_pTopIconArray;  // level 1 first
  Ref<Slider> m_pProgress;

  BubblePanel m_pBubbleNode, m_pOnlyBubbleNode;  // with the video button, and without
  Ref<RewardedVideoButton> m_pBtnBubble_Ad;
  Ref<HomeBtnItem> m_pBtn_Gold, m_pBtn_Magic;
  Ref<Node> m_pFlyIcon;
  Ref<ClipPlayer> m_pFlyAnimation_Boom;

 private:
  void OnInit() override;
  void OnShow() override;
  void Update() override;
  void OnHideLayer() override;
  void OnDestroy() override;
  void CloseItemAction();
  void LeaveIfEnded();
  void ShowTips(int textNum);
  Node& Make(const char* template_path, Node& parent);

  // Making pieces.
  void CreateItemAction();
  void OfferMoreCurrency();
  void ShowFlyAction();
  void UpdatePlayTextNum();
  MergeItem& CreateMergeItem(int boxIndex);
  MergeItem& AddPiece(int boxIndex, int mergeId, int mergeLv);
  bool CreateItemOfMergeId(int mergeId, int mergeLv, const MergeItem& source);
  void UnLock();
  void Recycle(MergeItem& item);

  // Dragging and merging.
  int GetLineAndColOfPos(Vec2 position) const;
  MergeDrop Drop(MergeItem& item);
  void Merge(MergeItem& dragged, MergeItem& target);
  void ProduceExtras(const MergeItem& merged);
  void ShowMergeLight(Vec2 position, int animationLv);
  void PlayMergeSound();
  void HideAllOutline();

  // The levels reached.
  void InitLevels();
  void NoteLevel(int level);
  void PresentNewLevelSoon();
  void UpdateLevels();
  void ShowMergeNewItemLayer();
  void FlyNewItem(MergeNewItemLayer& popup, int level);
  Vec2 GetNewItemPos(int mergeLv);
  void LightLevelsUpTo(int level);
  void SetProgressValue();

  // Bubbles and collecting.
  void InitBubblePanels();
  void ShowBubbleAdNode(const MergeItem& bubble, float time);
  void HiddenBubbleAdNode();
  MergeItem* SelectedBubble() const;
  void BubbleGoldAction();
  void OpenShopForBubble();
  void OnScreenDismissed(ELayerName closed);
  void VideoAdsCompletedDone();
  void ShowCounterFor(float seconds, HomeBtnItem& counter, Tween& hiding);

  // The idle hint and the tutorial.
  void CheckTipMergeItem();
  void ChooseTipPair();
  void ShowFingerAction(Vec2 position);
  void HideFingerAction();
  void ShowDragFinger();
  void HiddenFingerAction();
  void CheckCanShowGuide();
  void ContinueGuide();
  void ShowGuideLayer(int textId);
  void ShowMergeStep();
  void ShowBubble(int textId, float height, Rect lit);
  int NetGuideAction();
  void HiddenGuideLayer();

  std::vector<Ref<MergeItem>> mFreeMergeItemList;
  std::vector<Ref<ClipPlayer>> m_pList_MergeLight;
  Ref<MergeItem> m_pSelectItem;  // the last one pressed
  Ref<MergeItem> m_pLastItem;    // glows, as the held piece would merge with it
  bool m_bHaveItemMove = false;  // a piece is held
  int m_nPlayCollectEffectsNum = 1;
  float m_fPlayCollectEffectsTime = 0;

  int m_nCurMaxLv = 0;          // the highest level that has been on this board
  bool m_nChangeLv = false;     // the record owes the popup of a new level, and its moment has come
  float m_fTargetProgress = 0;  // the bar's growth still to come
  Ref<MergeNewItemLayer> m_pMergeNewItemLayer;

  int m_pOldBubbleIndex = -1;   // the cell whose panel is open
  bool is_under_shop_ = false;  // that a bubble opened
  Vec2 m_eFlyIconPos;
  Tween m_pSeqFly, m_pSeqBubbleAd, m_pSeqGoldReward, m_pSeqMagicReward, m_pSeqTopIcon, m_pSeqNewItem;

  int mTipMergeId = -1, mTipMergeLv = -1;
  bool mCreateNewMergeItemOfTip = false;  // a piece has appeared since that pair was chosen
  Ref<Node> m_pTipFinerAnation, m_pFinerAnation;
  Timer m_pSeqFingerAction;
  int m_nGuidIndex = -1;  // the text key of the tutorial's step
  Ref<GuideLayer> m_pGuideLayer;
};
