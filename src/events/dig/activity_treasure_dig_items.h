#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "events/dig/treasure_data.h"

class Button;
class ClipPlayer;
class Image;
class Text;

// One cell of the dig board: a stone until it is dug.
class ActivityTreasureDigChessItem : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/Components/ActivityTreasureDigging/ChessItem";

  void SetData(int x, int y);
  // Lit by the tutorial: above its mask, with the pointing hand.
  void SetGuideLayer(bool is_guided);
  // The stone crumbles by itself, as the last level closes.
  void PlayReveal();
  bool IsClicked() const { return bIsClicked; }

  int m_nPosX = 0;
  int m_nPosY = 0;
  bool bIsClicked = false;
  bool m_bIsGuideGrid = false;
  Ref<Node> m_pCover;
  Ref<ClipPlayer> m_pOpenAnim;
  Ref<Node> m_pHand;
  Ref<Button> m_pBtn;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnClickSelfBtn();
  void OnOpened();
};

// The picture of a hidden treasure, lying over its cells.
class ActivityTreasureDigChessTargetItem : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/Components/ActivityTreasureDigging/ChessTargetItem";

  // `index` is the treasure's place in the level's list.
  void SetData(int index);
  TreasureData& Data() const;

  int m_nIndex = 0;
  Ref<Image> m_pImage;
  Ref<Node> m_pStarEffect;
};

// One kind of picture on the panel, with how many of it are out.
class ActivityTreasureDigRewardShowItem : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/Components/ActivityTreasureDigging/RewardShowItem";

  void SetData(int treasure_id);
  void Refresh();
  void ShowGain();

  int m_nTargetId = 0;
  Ref<Image> m_pIcon;
  Ref<Text> m_pCount;
  Ref<Node> m_pDone;
  Ref<Node> m_pGainEffect;
};

// The centre of a cell, from the board's centre.
Vec2 CellPosition(int x, int y, TreasureGridPos grid);
// Where a treasure's picture lies, from the board's centre, and how far it is turned.
Vec2 PicturePosition(const TreasureData& treasure, TreasureGridPos grid);
float PictureRotation(const TreasureData& treasure);
