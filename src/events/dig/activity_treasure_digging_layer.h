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
  // A treasure that a dig has uncovered, on its way off the board: from that dig through the crack of its
  // stone, its flight to the panel or the gold counter, and the pause after it lands. What it brings is the
  // player's since the dig; the flight only shows it arrive.
  struct Flight {
    int level = 0;
    int treasure = 0;  // its place in the level's list
    int kind = 0;      // its picture, or a coin
    Ref<ActivityTreasureDigChessTargetItem> item;
    bool is_launched = false;
  };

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
  void RecordFlights();
  void LaunchNextFlight();
  void CollectCoin(const Flight& flight);
  void CollectPicture(const Flight& flight);
  void OnPictureArrived(const Flight& flight);
  void EndFlight(Flight landed);
  Tween ShakeAndGrow(Node& item);
  void PayLevelOnceDone();
  float PlayClosing();
  void PayLevelReward();
  void RefreshTreasureLevelUp();
  void PlayLevelUpOverlay();

  void ShowTip();
  void OnClickCloseBtn();
  void OnClickHelpBtn();

  ActivityTreasureDigMananger* m_pMananger = nullptr;
  std::vector<Ref<ActivityTreasureDigChessItem>> m_pAllTreasureDigChessItemList;
  std::vector<Ref<ActivityTreasureDigChessTargetItem>> m_pAllTreasureDigChessTarget;  // still lying there
  std::vector<Flight> flights_;  // in the order of their digs
  int ended_level_ = -1;         // whose closing, reward and level-up have begun, once each
  std::map<int, Ref<ActivityTreasureDigRewardShowItem>> m_pAllTreasureDigRewardDic;
  Tween m_pSeqFly;
  Timer countdown_;
};
