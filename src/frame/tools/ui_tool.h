#pragma once

#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "engine/motion/routine.h"

class Node;
class Template;
class Text;

// Curves for things that fly, and the flight of the pending gold into a counter.
class UITool : public Singleton<UITool> {
 public:
  static Vec2 Bezier2(Vec2 p0, Vec2 p1, Vec2 p2, float t);
  static Vec2 Bezier3(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);
  // Even steps along the curve, without its start and with its end.
  static std::vector<Vec2> Bezier2Path(Vec2 startPos, Vec2 controlPos, Vec2 endPos, int pointCount);
  static std::vector<Vec2> Bezier3Path(Vec2 startPos, Vec2 controlPos1, Vec2 controlPos2, Vec2 endPos,
                                       int pointCount);

  static bool IsUIClicked();

  // Moves the pending gold into the balance at once; then up to 15 coins carry it to the counter's text.
  // The template and the source are needed only until the first wait.
  static Routine CoinFlyAnimation(const Template& pItem, const Node& source, Ref<Node> target, Node& parent,
                                  Ref<Text> goldText, int goldCount, float generateInterval);

 private:
  void ShowPlusAmount(int amount, Node& parent, Vec2 position);

  AssetHandle<Template> pGoldTextHandle;
};
