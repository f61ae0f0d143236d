#pragma once

#include <map>

#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "frame/layers/vh_layer.h"

class ActivityTreasureDigChessItem;
class ActivityTreasureDigChessTargetItem;
class ActivityTreasureDigMananger;
class ActivityTreasureDigRewardShowItem;
class ClipPlayer;
class Slider;
class Text;

// The dig board: a pickaxe breaks one stone, what lies under it flies to the panel, and a level whose
// pictures are all out pays its reward and gives way to the next, larger one.
class ActivityTreasureDiggingLayer : public VHLayer {
 public:
  static constexpr int m_nGridWidth = 100;

  // Once the out-of-hammers screen's video has paid.
  void ShowFlyAction();

  Ref<Button> m_pCloseBtn;
  Ref<Button> m_pHelpBtn;
  Ref<Text> m_pCdTime;
  Ref<Node> m_pHammerPanel;
  Ref<Text> m_pHammerNum;
  Ref<Node> m_pLevelPanel;
  Ref<Text> m_pLevelText;
  Ref<Slider> m_pProgress;
  Ref<Text> m_pProgressText;
  Ref<Node> m_pRewardPanel;
  Ref<Node> m_pRewardGold;
  Ref<Node> m_pRewardMagic;
  Ref<Text> m_pRewardNum;
  Ref<Node> m_pTargetPanel;
  Ref<Node> m_pBoard;
  Ref<Node> m_pBoardBg;
  Ref<Node> m_pSoil;
  Ref<Node> m_pTargetRoot;
  Ref<Node> m_pChessGrid;
  Ref<Node> m_pLevelUpGrid;
  Ref<Node> m_pGoldCounter;
  Ref<Text> m_pGoldNum;
  Ref<Node> m_pGoldIcon;
  Ref<Node> m_pGoldEffect;
  Ref<Node> m_pGuideMask;
  Ref<Text> m_pGuideText;
  Ref<Node> m_pBottomMask;
  Ref<Node> m_pClosing;
  Ref<ClipPlayer> m_pClosingEffect;
  Ref<Node> m_pFlyNode;
  Ref<Node> m_pFlyIcon;
  Ref<ClipPlayer> m_pFlyBurst;

 private:
  void OnInit() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void OnShow() override;
  void OnHideLayer() override;
  void OnDestroy() override;

  // The board and its panel.
  void InitChessGrid();
  void InitTargets();
  void InitTargetInfo();
  void RefreshProp();
  void RefreshProgress(bool is_animated);
  void RefreshCDTime();
  void RefreshGuide();

  // Digging and what it uncovers.
  void OnClickItem(Vec2 cell);
  void CheckAllTreasureData();
  void CollectCoin(ActivityTreasureDigChessTargetItem& coin);
  void CollectPicture(ActivityTreasureDigChessTargetItem& picture);
  void OnPictureArrived(ActivityTreasureDigChessTargetItem& picture);
  void EndWork();
  Tween ShakeAndGrow(Node& item);
  float PlayClosing();
  void PayLevelReward();
  void RefreshTreasureLevelUp();
  void PlayLevelUpOverlay();

  void ShowTip();
  void OnClickCloseBtn();
  void OnClickHelpBtn();

  ActivityTreasureDigMananger* m_pMananger = nullptr;
  std::vector<Ref<ActivityTreasureDigChessItem>> m_pAllTreasureDigChessItemList;
  std::vector<Ref<ActivityTreasureDigChessTargetItem>> m_pAllTreasureDigChessTarget;
  std::map<int, Ref<ActivityTreasureDigRewardShowItem>> m_pAllTreasureDigRewardDic;
  Tween m_pSeqFly;
  Timer countdown_;
  // What of this level still runs: a dig's check, a treasure on its way, the pause after it lands. The
  // level's reward waits until all of it is over, and so the level-up does.
  int running_ = 0;
};
