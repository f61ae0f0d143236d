/*
 * Flies one star to a counter along a curve and then destroys its node. Init must run first,
 * because it finds the icon that the flight fades in. The pending stars are credited at the start,
 * so the balance does not depend on the flight's end.
 */
#include "home/counters/star_trail.h"

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "frame/player/user_data.h"
#include "frame/tools/ui_tool.h"

void StarTrail::Init() {
  m_bIsStart = false;
  m_nNum = 0;
  pIcon = GetNode().Find("Icon");
}

float StarTrail::ShowStartsAnimation(const Ref<Node>& target) {
  // The target is tested first, so a call without one does not use up the single play.
  if (!target || std::exchange(m_bIsStart, true)) return 0;
  UserData& player = UserData::Instance();
  m_nNum = player.GetStartsChangeNum();
  player.AddStars(m_nNum);
  player.SetStartsChangeNum(0);

  constexpr Vec2 kBulge{2, 2};
  Node& star = GetNode().SetScale(0);
  const Vec2 from = star.WorldPosition();
  const Vec2 to = target->WorldPosition();
  const auto path = UITool::Bezier3Path(from, from + kBulge, (from + to) / 2 + kBulge, to, 10);
  Sequence(*this)
      .Append(ScaleTo(star, 1.65f, 0.2f))
      .Join(FadeTo(pIcon, 1, 0.2f))
      .Append(ScaleTo(star, 1.29f, 0.1f))
      .Append(ScaleTo(star, 1.5f, 0.1f))
      .Append(MoveAlong(star, path, 0.8f, PathType::Linear, Space::World).Ease(Ease::InSine))
      .Join(ScaleTo(star, 1, 0.8f))
      .Join(RotateTo(star, 180, 0.8f))
      .Then([this] { GetNode().Destroy(); });
  return 1.5f;
}
