/*
 * Builds the reward screen and its items out of kit panels, and fits the finished panel to what it
 * has to show. The builders, run through their templates, fill the references that the layer works
 * with. FitPanel comes once the row has its items, since it counts the row's children; it then
 * resizes and moves what AddPanel and AddButtons placed provisionally.
 */
#include <algorithm>

#include "engine/assets/template.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/ui/layout.h"
#include "frame/kit/kit.h"
#include "home/counters/layouts.h"
#include "home/rewards/common_reward_layer.h"
#include "home/rewards/templates.h"
#include "services/ads/rewarded_video_button.h"

namespace {

constexpr float kPanelWidth = 662;
constexpr float kPanelTop = 370;
constexpr float kBareHeight = 540;  // without buttons
constexpr float kButtonPitch = 124;
constexpr float kItemWidth = 196;
constexpr int kItemsAtFullSize = 3;
constexpr float kLoneItemScale = 1.3f;

void BuildRewardItem(Node& root) {
  auto& item = root.Sized(kItemWidth, 240).Add<CommonRewardItem>();
  const kit::Panel shown = kit::Panel(root).Group("root");
  item.m_pRoot = shown;
  item.m_pRewardIcon = shown.Picture("rewardIcon", "");
  item.m_pRewardNumTex =
      shown.Label("rewardNum", {}, kit::kAmount.Sized(52).OneLine(), {0, -104, kItemWidth});
  // The burst hangs from the item itself and not from the "root" group, so hiding or moving
  // m_pRoot leaves it alone.
  item.m_pGoldAddingParticle = kit::Panel(root).Burst("GoldAddingParticle", {0, 0, 320}).GetNode();
}

// The counter's node lies on its icon, which is where the rewards fly to.
Text& AddNumber(kit::Panel counter, std::string_view icon, float width) {
  constexpr float kIconInset = 22;
  // Puts the box's left edge 22 to the left of the node: at width 278 its middle is at 117, and
  // 117 - 139 = -22.
  const kit::Panel box = counter.Group("Box", {width / 2 - kIconInset, 0, width, 62});
  AddCounterBacking(box);
  return box.Pill(counter->Name() + "Num", icon, {0, 0, width, 62});
}

void AddCounters(CommonRewardLayer& layer, kit::Panel screen) {
  layer.m_pGold = screen.Group("m_pGold", kit::TopLeft(57, -66));
  layer.m_pGoldNum = AddNumber(*layer.m_pGold, "coin", 278);
  layer.m_pMagicStick = screen.Group("m_pMagicStick", kit::TopRight(-330, -66));
  layer.m_pMagicStickNum = AddNumber(*layer.m_pMagicStick, "wand", 210);
  layer.m_pTopAdapterTrans = {layer.m_pGold, layer.m_pMagicStick};
}

void AddButtons(CommonRewardLayer& layer, kit::Panel panel) {
  const kit::Panel buttons = panel.Column("m_pBtnsRoot", {0, 0, 600, 100}, 20);
  layer.m_pBtnsRoot = buttons;
  layer.m_pADGetBtn = AddVideoButton(buttons, "m_pADGetBtn", txt::kClaimDouble, {0, 0, 420, 112});
  layer.m_pGetBtn = buttons.Button("m_pGetBtn", txt::kClaim, kit::kGreen, {0, 0, 320, 96});
  const kit::Panel hint =
      buttons.Label("m_pTapToContinueObj", txt::kTapToContinue, kit::kLight.Sized(36).Colored(kit::kGold));
  layer.m_pTapToContinueObj = hint;
  kit::Pulse(hint);
}

void AddPanel(CommonRewardLayer& layer, kit::Panel screen) {
  const kit::Panel panel = screen.Group("m_pLayer", {0, 0});
  layer.m_pLayer = panel;
  const kit::Panel frame = panel.Frame("m_pTitle", "dialog", {0, kPanelTop, kPanelWidth, kBareHeight});
  // With its pivot at the top, the frame keeps its upper edge at 370 and grows downwards when
  // FitPanel changes the height.
  layer.m_pTitle = frame->SetPivot(anchor::kTop);
  frame.Ribbon("Title", txt::kCongrats, kit::kRed, kit::Top(0, -20, 530), 640);

  const kit::Panel center = panel.Group("m_pCenter", {0, 100});
  layer.m_pCenter = center;
  const kit::Panel light = center.Group("m_pTop", {0, 0});
  layer.m_pTop = light;
  light.Rays("Rays", {0, 0, 440});
  light.Twinkle("Sparkles", {0, 0, 460});
  AddButtons(layer, panel);
  // Over the buttons, which a reward may cross on its way.
  center->SetAsLastSibling();
  const kit::Panel row = center.Row("m_pRewardRoot", {0, 0, 600, 240}, 4);
  layer.m_pRewardRoot = row;
  layer.m_pHorizontalGroup = row->Get<RowLayout>();
}

void BuildCommonRewardLayer(Node& root) {
  auto& layer = root.Add<CommonRewardLayer>();
  const kit::Overlay screen(layer, /*darkness=*/0);
  layer.m_pMaskBtn = screen.TapArea("m_pMaskBtn");
  // The shade is a node of its own so that it can be faded, and lets input through to the mask
  // button that carries it.
  layer.m_pShadow = kit::Panel(*layer.m_pMaskBtn)
                        .Dim("m_pShadow", 1)
                        ->SetBlocksInput(false)
                        .SetOpacity(CommonRewardLayer::kShade);
  AddCounters(layer, screen);
  AddPanel(layer, screen);
  root.Add<TweenAnimation>().Add(CommonRewardLayer::kFlyInAnimation,
                                 FadeTo(layer.m_pShadow, 0.5f, 0.45f).From(0));
}

}  // namespace

void CommonRewardLayer::FitPanel(int button_count) {
  const float buttons_height = kButtonPitch * static_cast<float>(button_count);
  m_pTitle->Sized(kPanelWidth, kBareHeight + buttons_height);
  // The hint to tap lies below the frame.
  const float bare_foot = kPanelTop - kBareHeight;
  // With two buttons the frame is 788 high and its foot is at -418; the middle of the buttons goes
  // to -170 + 52 - 124 = -242.
  m_pBtnsRoot->At(0, button_count == 0 ? bare_foot - 70 : bare_foot + 52 - buttons_height / 2);
  // Makes up for the growth: the frame's middle is at 100 - buttons_height / 2 within the layer,
  // and so ends up at 20 for any number of buttons.
  m_pLayer->At(0, buttons_height / 2 - 80);

  const int count = m_pRewardRoot->ChildCount();
  // The list is read only when the row has one child, so the row must have been filled from it. A
  // lone background is not enlarged.
  const bool is_lone_amount = count == 1 && pAllShowReward[0].m_ePropId != EPropID::SkinGameBg;
  // Three items of 196 take 588 of the row's 600. Four are scaled by 3 / 4 and take 588 again; the
  // max keeps two at full size.
  m_pRewardRoot->SetScale(is_lone_amount
                              ? kLoneItemScale
                              : kItemsAtFullSize / static_cast<float>(std::max(count, kItemsAtFullSize)));
}

void RegisterRewardTemplates() {
  RegisterTemplate("Prefabs/Layer/CommonRewardLayer", BuildCommonRewardLayer);
  RegisterTemplate(kRewardItemTemplate, BuildRewardItem);
}
