#pragma once

#include "engine/core/geometry.h"
#include "engine/motion/tween.h"
#include "frame/assets/asset_behaviour.h"
#include "frame/data_constant.h"

class ClipPlayer;
class Template;
class Text;

// A counter of gold, stars, magic sticks or merge currency, into which a pending amount can fly.
// AddCounter (layouts.h) makes one.
class HomeBtnItem : public AssetBehaviour {
 public:
  void Init(DataConstant::HomeBtnItemType kind);
  void InitItem();
  void RefreshUi() { InitItem(); }

  // Both commit the pending amount at once, and give the seconds that the flight takes.
  float ShowGoldChangeFly(const Node& start, Node& end, Node& parent);
  float ShowCollect(Vec2 world_start, Vec2 world_end);

  Ref<Text> m_pGoldNum;  // the number, for every kind
  Ref<Node> m_pIcon;     // the place for coins to fly to
  Ref<Node> m_pCollectNode;
  Ref<Image> m_pCollectIcon;
  Ref<Node> m_pFlyEndPos;  // wins over ShowCollect's end
  Ref<ClipPlayer> m_pAnimationCollect_Boom;
  DataConstant::HomeBtnItemType m_eBtnItemType = DataConstant::kHomeBtnItemType_None;

 private:
  void Preload(const char* path, const Template*& into);
  void PulseWithCoins();
  const char* CommitCollected();  // gives the sprite that stands for it

  // Held by this object's recorded loads.
  const Template* m_pGoldRotation = nullptr;
  const Template* m_pStarTrail = nullptr;
  Tween m_pSeq_Collect;
};
