/*
 * Builds the flying coin, the flying star and the counters they serve. The registered builders
 * make each template's nodes in the state from which its component animates them. AddCounter makes
 * the visible pill and a hidden group for ShowCollect, and AddShopCounter adapts that counter to a
 * button.
 */
#include "home/counters/layouts.h"

#include "engine/assets/template.h"
#include "frame/kit/kit.h"
#include "home/counters/gold_rotation.h"
#include "home/counters/home_btn_item.h"
#include "home/counters/star_trail.h"

namespace {

// The coin flies at about a third of this size.
void BuildFlyingCoin(Node& root) {
  auto& coin = root.Add<GoldRotation>();
  coin.gold = kit::Panel(root).Clip("gold", "Home/coin", {0, 0, 210}, "spin").GetNode().SetOpacity(0);
  // Stays hidden until GoldRotation::Arrive activates it, and showing it is what plays the clip.
  coin.part =
      kit::Panel(root).Clip("part", "Home/landing", {0, 0, 320}).PlayOnShow("animation").GetNode().Hidden();
}

void BuildPlusAmount(Node& root) { root.Add<Text>("", kit::kAmount.Sized(72)); }

void BuildStarTrail(Node& root) {
  kit::Panel(root).Twinkle("Sparkles", {0, 0, 140});
  // StarTrail finds this node by the name "Icon" and fades it in from zero opacity.
  kit::Panel(root).Picture("Icon", "star", {0, 0, 72}).GetNode().SetOpacity(0);
  // Init looks the icon up, so it must come after the picture has been added.
  root.Add<StarTrail>().Init();
}

}  // namespace

void RegisterCounterTemplates() {
  RegisterTemplate(kFlyingCoinTemplate, BuildFlyingCoin);
  RegisterTemplate("Prefabs/GoldRotation/Text", BuildPlusAmount);
  RegisterTemplate(kStarTrailTemplate, BuildStarTrail);
}

HomeBtnItem& AddCounter(kit::Panel parent, const std::string& name, std::string_view icon, kit::Place place) {
  // The size is settled first because the pill below is given the same one.
  place.size = place.SizeOr({220, 60});
  const kit::Panel box = parent.Group(name, place);
  auto& counter = box->Add<HomeBtnItem>();
  counter.m_pGoldNum = box.Pill("m_pGoldNum", icon, {0, 0, place.size.x, place.size.y});
  // Coins and collected icons both end at the pill's icon, so ShowCollect ignores the end passed
  // to it for counters made here.
  counter.m_pFlyEndPos = counter.m_pIcon = kit::IconOf(*counter.m_pGoldNum).GetNode();

  const kit::Panel collect = box.Group("m_pCollectNode");
  counter.m_pCollectNode = collect->Hidden();
  counter.m_pCollectIcon = collect.Picture("m_pCollectIcon", "");
  const Vec2 landing = counter.m_pFlyEndPos->LocalPosition();
  counter.m_pAnimationCollect_Boom =
      collect.Clip("m_pAnimationCollect_Boom", "Home/landing", {landing.x, landing.y, 170});
  return counter;
}

HomeBtnItem& AddShopCounter(kit::Panel button, const std::string& name) {
  HomeBtnItem& counter = AddCounter(button, name, "coin", {-6, 0, 250, 62});
  counter.m_pGoldNum->GetNode().Stretch({.left = 64, .right = 42});
  button.Picture("Plus", "plus", kit::Right(-34, -2, 66));
  return counter;
}

void AddCounterBacking(kit::Panel counter) {
  counter.Frame("Backing", "toast", kit::Fill({-6, -8, -8, -16}))->SetAsFirstSibling();
}
