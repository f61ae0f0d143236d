/*
 * Samples Bezier curves, tests for UI under the pointer and runs the coin flight. The flight
 * settles the balance first, then creates its coins hidden at scale 0, shows the gained amount and
 * starts the coins one by one. Only the starts are spaced by waits, so the gold does not depend on
 * the animation reaching its end.
 */
#include "frame/tools/ui_tool.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/motion/tweens.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "home/counters/gold_rotation.h"

namespace {

constexpr float kCoinSpread = 48;
constexpr Vec2 kCoinOffsets[] = {{0, 1},     {0.8, -0.3}, {-1, -0.4},  {-0.5, 0.3}, {-0.2, -0.2},
                                 {1, -0.15}, {-1, -0.3},  {1, -0.25},  {0.6, 0},    {-0.7, -0.1},
                                 {-1, -0.2}, {0.7, -0.3}, {0.6, -0.3}, {0.8, 0.7},  {0.4, 0.3}};

template <class Curve>
std::vector<Vec2> Sample(int count, Curve curve) {
  std::vector<Vec2> points;
  // Counting from 1 leaves out the start: a count of 4 samples t at 0.25, 0.5, 0.75 and 1. A count
  // of 0 or less gives no points.
  for (int i = 1; i <= count; ++i) points.push_back(curve(static_cast<float>(i) / count));
  return points;
}

}  // namespace

Vec2 UITool::Bezier2(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

Vec2 UITool::Bezier3(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  // A cubic is the blend of two quadratics over neighbouring control points, weighted by the same
  // t.
  return Bezier2(p0, p1, p2, t) * (1 - t) + Bezier2(p1, p2, p3, t) * t;
}

std::vector<Vec2> UITool::Bezier2Path(Vec2 startPos, Vec2 controlPos, Vec2 endPos, int pointCount) {
  return Sample(pointCount, [&](float t) { return Bezier2(startPos, controlPos, endPos, t); });
}

std::vector<Vec2> UITool::Bezier3Path(Vec2 startPos, Vec2 controlPos1, Vec2 controlPos2, Vec2 endPos,
                                      int pointCount) {
  return Sample(pointCount, [&](float t) { return Bezier3(startPos, controlPos1, controlPos2, endPos, t); });
}

bool UITool::IsUIClicked() { return HitTest(Input::Inst().Position()) != nullptr; }

Routine UITool::CoinFlyAnimation(const Template& pItem, const Node& source, Ref<Node> target, Node& parent,
                                 Ref<Text> goldText, int goldCount, float generateInterval) {
  UserData& player = UserData::Instance();
  // Read before it is cleared, because the label and the coins still need the amount. Clearing it
  // keeps a second flight from adding the same gold again.
  const int change = player.GetGoldChangeNum();
  player.AddGold(change);
  player.setGoldChangeNum(0);

  // Brings the source's canvas position into the parent's local space, where the coins and the
  // label are placed.
  const Vec2 origin = parent.ToCanvas().Inverse().Apply(source.CanvasPosition());
  // Each coin needs its own offset, so a goldCount of 20 still makes 15 coins.
  const int count = std::min<int>(goldCount, std::size(kCoinOffsets));
  std::vector<Ref<GoldRotation>> coins;
  for (int index = 0; index < count; ++index) {
    Node& coin =
        pItem.Instantiate(parent).SetScale(0).SetLocalPosition(origin + kCoinOffsets[index] * kCoinSpread);
    coins.emplace_back(coin.Get<GoldRotation>())->SetUp(target, goldText, count, index);
  }
  AudioManager::Instance().PlaySound(sound::kBonusCoinUp);
  Inst().ShowPlusAmount(change, parent, origin);

  for (const Ref<GoldRotation>& coin : coins) {
    // A coin may be destroyed during the waits, so its Ref is tested before use.
    if (coin) coin->Run(change);
    co_await Seconds(generateInterval);
  }
}

void UITool::ShowPlusAmount(int amount, Node& parent, Vec2 position) {
  // The handle stays on the singleton, so later flights reuse the loaded template.
  if (!pGoldTextHandle.IsValid()) pGoldTextHandle = LoadAsset<Template>("Prefabs/GoldRotation/Text");
  Node* label = Instantiate(pGoldTextHandle, parent);
  if (!label) return;
  label->SetLocalPosition(position).SetScale(0).SetOpacity(0).Get<Text>()->SetText("+" +
                                                                                   std::to_string(amount));
  // Growing takes 0.52 s and rising 0.98 s; the fade out from 1.12 s for 0.38 s ends with the rise
  // at 1.5 s, when the label is destroyed.
  Sequence(*label)
      .Append(ScaleTo(*label, 1, 0.52f))
      .Join(FadeTo(*label, 1, 0.52f))
      .Append(MoveYTo(*label, position.y + 150, 0.98f))
      .Insert(1.12f, FadeTo(*label, 0, 0.38f))
      .Then([label] { label->Destroy(); });
}
