/*
 * Builds two node trees in code, the start-up screen and the root of the game, and hands the
 * created nodes to the fields of LogoLayer and GameBgLayer. The start-up screen is registered as a
 * template under its path and built from there, while BuildSceneRoot builds the root at once when
 * called.
 */
#include "engine/assets/template.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/platform/application.h"
#include "frame/kit/kit.h"
#include "frame/layers/scene_roots.h"
#include "frame/root/game_bg_layer.h"
#include "frame/root/logo_layer.h"
#include "frame/root/templates.h"
#include "home/fish/game_bg_top_layer.h"

namespace {

constexpr kit::Place kBackdrop{0, 0, 768, 1850};

void BuildLogoLayer(Node& root) {
  auto& layer = root.Stretch().SetBlocksInput().Add<LogoLayer>();
  const kit::Panel screen(root);
  layer.m_pLogoBg = screen.Picture("m_pLogoBg", "backdrop", kBackdrop).SetPreserveAspect(false).GetNode();
  screen.Rays("Rays", {0, 130, 980}).SetAlpha(0.22f);
  layer.m_pLogoSpine = screen.Clip("m_pLogoSpine", "Home/logo", {0, 90});
  // The logo grows for 0.35 s, and the fade starts at 0.1 s and lasts 0.25 s, so both end together
  // before DestroySelf removes the screen.
  layer.m_pExitAnimation = root.Add<TweenAnimation>().Add(
      "Exit", Sequence(layer)
                  .Append(ScaleTo(layer.m_pLogoSpine, 1.12f, 0.35f).Ease(Ease::InSine))
                  .Insert(0.1f, FadeTo(root, 0, 0.25f))
                  .Then([&layer] { layer.DestroySelf(); }));
}

}  // namespace

void RegisterRootTemplates() { RegisterTemplate("Prefabs/Layer/LogoLayer", BuildLogoLayer); }

void BuildSceneRoot() {
  auto& layer = BackgroundRoot().Add<GameBgLayer>();
  const kit::Panel all = kit::Panel(layer).Group("m_pBgAllRoot");
  layer.m_pPos = layer.GetNode();
  layer.m_pBgAllRoot = all;
  layer.m_pGameBg = all.Picture("m_pGameBg", "", kBackdrop).SetPreserveAspect(false);
  layer.m_pBgExtraRoot = all.Group("m_pBgExtraRoot");
  // Starts hidden; OnThemeGameBgEffChanged shows it once an effect is chosen.
  layer.m_pGameBgEffectSpine = all->AddChild("m_pGameBgEffectSpine").Hidden().Add<ClipPlayer>();
  all.Group("BgTop")->Add<GameBgTopLayer>();
  // Unless is_dev is set, m_pTestButton stays empty.
  if (Application::Inst().is_dev) {
    layer.m_pTestButton =
        kit::Panel(TopRoot()).Button("m_pTestButton", "DEV", kit::kPurple, kit::BottomLeft(62, 400, 108, 72));
  }
}
