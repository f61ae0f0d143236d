/*
 * Builds the wheel's screen, its announcement dialog and its home button out of kit panels, and
 * stores the parts that other code changes later in the fields of the layer or icon.
 * RegisterWheelTemplates binds the two screens to template paths, while AddWheelIcon dresses a
 * button that its caller already has. BuildWheelLayer passes one layer through a helper for each
 * area of the screen, and the helpers fill its fields. The prizes on the disc are read from
 * ActivityTurntableManager during the build, so its reward list must be ready by then.
 */
#include "events/wheel/layouts.h"

#include "engine/assets/template.h"
#include "events/wheel/activity_new_turntable_layer.h"
#include "events/wheel/activity_turntable_icon.h"
#include "events/wheel/activity_turntable_main_layer.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/kit/kit.h"
#include "home/counters/home_btn_item.h"
#include "home/counters/layouts.h"
#include "home/screen/home_icon.h"
#include "services/ads/rewarded_video_button.h"

namespace {

using MainLayer = ActivityTurntableMainLayer;

constexpr float kWheelY = 130;

// Joins atlas and sprite name: Art("disc") gives "SpriteAtlas/TurntableLayer/disc".
std::string Art(std::string_view name) { return std::string(kWheelAtlas) + "/" + std::string(name); }

kit::Panel AddDisc(kit::Panel wheel) {
  const kit::Panel disc = wheel.Frame("m_pTurntableRoot", Art("disc"), {});
  for (int index = 0; index < ActivityTurntableManager::kSegments; ++index) {
    const TurntableRewardData& prize = ActivityTurntableManager::Inst().GetRewardDataByIndex(index);
    // Each segment's group sits at the hub and is turned as a whole, so the same offsets, 178 for
    // the icon and 104 for the amount, land at a different place around the disc for each index.
    // The index must stay the manager's own, since GetRewardBasedOnWeight answers with it.
    const kit::Panel segment = disc.Group("Segment" + std::to_string(index), {0, 0});
    segment->SetRotation(MainLayer::kSegmentDegrees * index);
    segment.Picture("Icon", Art(prize.m_rewardIconName), {0, 178, 116});
    segment.Label("Amount", std::to_string(prize.m_nRewardNum), kit::kOutlined.Sized(40), {0, 104, 110});
  }
  return disc;
}

void AddWheel(MainLayer& layer, kit::Panel screen) {
  const kit::Panel wheel = screen.Group("Wheel", {0, kWheelY});
  wheel.Picture("Stand", Art("stand"), {0, -250});
  layer.m_pTurntableRoot = AddDisc(wheel);
  layer.lights = wheel.Clip("Lights", "Wheel/rim", {}, "idle");
  // The pivot lies off the middle of the picture, so the pointer swings about that point when it
  // is rotated.
  layer.pointer = wheel.Picture("Pointer", Art("pointer"), {0, 300}).GetNode().SetPivot({0.5, 0.68});
}

void AddBonusTrack(MainLayer& layer, kit::Panel track) {
  constexpr float kPitch = 104;
  constexpr float kFirstX = -272;
  track.Frame("Rail", "bar_track", {0, 0, -2 * kFirstX, 22});
  for (int spin = 0; spin < ActivityTurntableManager::kSpinsPerBonus; ++spin) {
    // Five markers stand at x = -272, -168, -64, 40 and 144, and the bonus closes the row at 262.
    // The rail is 544 wide, so it runs from the first marker's centre to just past the bonus's
    // centre.
    const kit::Panel marker = track.Group("Marker" + std::to_string(spin + 1), {kFirstX + spin * kPitch, 0});
    // The three lists grow together, one entry a marker, so index 0 in each of them belongs to the
    // first spin. A marker added to one list must be added to all.
    layer.m_pTurntableSpine.emplace_back(marker.Clip("Current", "Wheel/current", {}, "idle").GetNode());
    marker.Picture("Ground", "round_purple", {0, 0, 72});
    layer.m_pTurntableTexts.emplace_back(marker.Label("Number", {}, kit::kOutlined.Sized(30), {0, 2, 60}));
    const kit::Panel taken = marker.Frame("Taken", "round_amber", {0, 0, 72});
    taken.Picture("Tick", "tick", {2, 4, 52});
    layer.m_pTurntableLevel.push_back(taken);
  }
  const kit::Panel bonus = track.Group("Bonus", {-kFirstX - 10, 0});
  // Hidden until ShowRewardAnim turns to the bonus.
  layer.m_pSpecialSpine = bonus.Rays("m_pSpecialSpine", {0, 0, 260}).GetNode().Hidden();
  bonus.Picture("Ground", "card_active", {0, 0, 116, 120});
  layer.m_pSpecialRewardIcon = bonus.Picture("m_pSpecialRewardIcon", "", {0, 14, 88});
  layer.m_pSpecialRewardNum = bonus.Label("m_pSpecialRewardNum", {}, kit::kAmount.Sized(30), {0, -32, 100});
}

void AddBottom(MainLayer& layer, kit::Panel bottom) {
  // The button, the tips and the track share this parent, so switching it on or off takes them all
  // along.
  layer.m_pNormalBottom = bottom;
  layer.m_pStopBtn = bottom.Button("m_pStopBtn", txt::kSpin, kit::kGreen, {0, -250, 340, 116});
  layer.m_pLevelTips = bottom.Label("m_pLevelTips", {}, kit::kOutlined.Sized(30), {0, -350, 720, 76});
  AddBonusTrack(layer, bottom.Frame("BonusTrack", "plate", {0, -464, 690, 140}));
}

void AddPrize(MainLayer& layer, kit::Panel screen) {
  const kit::Panel prize = screen.Group("m_pRewardRoot", {0, kWheelY});
  layer.m_pRewardRoot = prize->Hidden();
  prize.Picture("Shade", "disc", {0, 0, 532}).SetColor(Color::Hex(0x1c0a38, 0.8f));
  const kit::Panel light = prize.Group("m_pLightSpine", {0, 20});
  layer.m_pLightSpine = light;
  light.Rays("Rays", {0, 0, 520});
  light.Twinkle("Twinkle", {0, 0, 380});
  // Icon and number share a group of their own, apart from the light, so that DoubleSticks can
  // bounce the two together while the light keeps its size.
  const kit::Panel group = prize.Group("m_pMagicRewardRoot", {0, 0});
  layer.m_pMagicRewardRoot = group;
  layer.m_pRewardIcon = group.Picture("m_pRewardIcon", "", {0, 36});
  layer.m_pRewardNum = group.Label("m_pRewardNum", {}, kit::kAmount.Sized(76), {0, -120, 300});

  // The buttons hang on the screen and not on the prize, so Collect can hide them while the prize
  // stays in view for its flight.
  const kit::Panel buttons = screen.Group("m_pGetRewardRoot");
  layer.m_pGetRewardRoot = buttons;
  layer.m_pADBtn =
      AddVideoButton(buttons, "m_pADBtn", txt::kClaimDouble, {0, -320, 420, 116}, "m_pLoadingBtn");
  layer.m_pGetBtn = buttons.Button("m_pGetBtn", txt::kClaim, kit::kGreen, {0, -450, 300, 96});
}

void AddCounters(MainLayer& layer, kit::Panel counters) {
  constexpr kit::Place kPlace = kit::TopLeft(124, -190, 190);
  layer.m_pTopAdapterTrans = {counters};
  // Both counters take the same place and start hidden. Collect shows the one that matches the
  // prize, so they do not cover each other.
  layer.m_pGoldBtn = AddCounter(counters, "m_pGoldBtn", "coin", kPlace);
  layer.m_pGoldBtn->SetActive(false);
  layer.m_pMagicStick = AddCounter(counters, "m_pMagicStick", "wand", kPlace);
  layer.m_pMagicStick->SetActive(false);
  // Sits on the stick counter's icon, where FlySticksToCounter sets it off as the prize lands.
  layer.m_pFlyMagicEff = kit::Panel(*layer.m_pMagicStick->m_pIcon).Burst("m_pFlyMagicEff").GetNode();
}

void BuildWheelLayer(Node& root) {
  auto& layer = root.Add<MainLayer>();
  const kit::Overlay screen(layer);
  screen.Picture("Scenery", Art("stage"), {0, 0, 768, 1850});
  screen.Ribbon("Title", txt::kLuckySpin, kit::kPurple, {0, 540, 480});
  AddWheel(layer, screen);
  AddBottom(layer, screen.Group("m_pNormalBottom"));
  AddPrize(layer, screen);
  const kit::Panel top = screen.Group("Top");
  AddCounters(layer, top);
  layer.m_pCloseBtn = top.IconButton("m_pCloseBtn", "close", kit::TopRight(-62, -62));
  // The back key is tied to the close button, so both ways out lead through the same handler.
  layer.AnswerBackKeyWith(*layer.m_pCloseBtn);
}

void BuildAnnouncement(Node& root) {
  auto& layer = root.Add<ActivityNewTurntableLayer>();
  kit::Dialog dialog(layer, {.title = txt::kLuckySpin, .height = 800, .accent = kit::kPurple});
  dialog.Rays("Rays", {0, 110, 560});
  const kit::Panel wheel = dialog.Group("Wheel", {0, 100});
  // Scales showpiece, lights and pointer as one: the pointer's offset of 284 comes out at about
  // 187 in the dialog.
  wheel->SetScale(0.66f);
  wheel.Clip("Showpiece", "Wheel/showpiece", {}, "idle");
  wheel.Clip("Lights", "Wheel/rim", {}, "chase");
  wheel.Picture("Pointer", Art("pointer"), {0, 284});
  dialog.Message(txt::kEarnedTodaysSpin, /*below=*/460);
  layer.m_pGreatBtn = dialog.Button("m_pGreatBtn", txt::kGreat, kit::kGreen);
}

}  // namespace

void RegisterWheelTemplates() {
  // These paths are the keys by which the screens are asked for, so a change here must be made
  // wherever they are opened.
  RegisterTemplate("Prefabs/Layer/ActivityTurntableLayer", BuildWheelLayer);
  RegisterTemplate("Prefabs/Layer/ActivityNewTurntableLayer", BuildAnnouncement);
}

ActivityTurntableIcon& AddWheelIcon(kit::Panel button) {
  auto& icon = button->Add<ActivityTurntableIcon>();
  const kit::Panel medallion = home_icon::Medallion(button, kit::kPurple);
  medallion.Clip("Wheel", "Wheel/icon", {}, "idle");
  icon.m_pTurntableProgress = button.ProgressBar("m_pTurntableProgress", home_icon::kCaptionPlace);
  const kit::Panel bar(*icon.m_pTurntableProgress);
  const kit::Style style = kit::kOutlined.Sized(23).OneLine();
  // The two labels fill the same space on the bar, so they overlap unless just one of them is
  // shown at a time.
  icon.m_pProgressText = bar.Label("m_pProgressText", {}, style, kit::Fill({6, 0, 6, 2}));
  icon.m_pCanGetText = bar.Label("m_pCanGetText", txt::kSpin, style, kit::Fill({6, 0, 6, 2}));
  icon.m_pRedDot = button.RedDot("m_pRedDot", home_icon::kBadgePlace).GetNode();
  icon.m_pGetEffect = medallion.Burst("m_pGetEffect").GetNode();
  icon.m_pGetProp = medallion.Picture("m_pGetProp", kWheelBadge, {170, -20}).GetNode().Hidden();
  return icon;
}
