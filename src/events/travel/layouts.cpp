/*
 * Builds the node trees of the travel map and of its announcement in code and registers the
 * builders under the paths of their templates. A builder adds the layer component to the root,
 * then creates the children and stores them in the component's public references, which the
 * layer's own code relies on. The order of creation matters, since later siblings lie over earlier
 * ones. The helpers in travel_layout are shared with the station templates, which are registered
 * from here too.
 */
#include "events/travel/layouts.h"

#include "engine/assets/template.h"
#include "events/travel/activity_new_vayren_layer.h"
#include "events/travel/activity_vayren_icon.h"
#include "events/travel/activity_vayren_main_layer.h"
#include "events/travel/activity_vayren_manager.h"
#include "frame/kit/kit.h"
#include "frame/player/user_data.h"
#include "home/screen/home_icon.h"

namespace travel_layout {

std::string Art(std::string_view name) { return "SpriteAtlas/Vayren_Map/" + std::string(name); }

// The picture starts without a sprite and is filled in later by SetRewardIcon. That method finds
// the label by the name "Num" and switches it on, so the name must match.
Image& AddRewardIcon(kit::Panel parent, const std::string& name, const kit::Style& style, kit::Place amount) {
  Image& icon = parent.Picture(name, "");
  kit::Panel(icon).Label("Num", {}, style.OneLine(), amount).SetActive(false);
  return icon;
}

void AddFinalReward(TravelRewardView& view, kit::Panel parent, float scale) {
  const kit::Panel row = parent.Row("Rewards", {}, 4);
  // Scaling the row resizes the icons, their amounts and the plus sign together.
  row->SetScale(scale);
  const kit::Style style = kit::kAmount.Sized(32);
  const kit::Place amount{0, -48, 100, 44};
  view.m_pHardRewardIcon = AddRewardIcon(row, "m_pHardRewardIcon", style, amount);
  view.m_pAdd = row.Label("m_pAdd", "+", kit::kAmount.Sized(40), {0, 0, 40, 56}).GetNode();
  view.m_pRewardIcon2 = AddRewardIcon(row, "m_pRewardIcon2", style, amount);
}

}  // namespace travel_layout

namespace {

using travel_layout::Art;

// The ground repeats at the same height as the pattern of stations, so each block of road meets
// the same piece of ground.
constexpr float kBlock = ActivityVayrenManager::VayrenUIOffset;
constexpr float kHeaderHeight = 116;
constexpr float kFooterHeight = 214;  // the start button above the banner
// The bars are drawn this much larger than the space kept free for them, so their edge falls over
// the map.
constexpr float kBarShadow = 16;

// Repeats its sprite up the node, once for each block of stations.
class GroundImage : public Image {
  // Tiles from the lower edge up. AddMap starts the ground one whole block below the map's foot,
  // so one tile begins exactly at the foot and the pattern stays in step with the stations. The
  // last tile may reach past the upper edge: a height of 2000 takes tiles at 0, 950 and 1900.
  void Draw(DrawList& list, const DrawState& state) override {
    DrawState tile = state;
    for (float foot = state.rect.min.y; foot < state.rect.max.y; foot += kBlock) {
      tile.rect = {{state.rect.min.x, foot}, {state.rect.max.x, foot + kBlock}};
      Image::Draw(list, tile);
    }
  }
};

void AddMap(ActivityVayrenMainLayer& layer, kit::Panel view) {
  Node& content = view->AddChild("m_pScrollContent");
  // Stretched across the width and fixed at the foot, which makes station positions count from the
  // middle of the lower edge. The ground is added first and so holds sibling place 0, below the
  // stations.
  content.SetAnchors(anchor::kBottomLeft, anchor::kBottomRight).SetPivot(anchor::kBottom);
  // The ground runs on past both ends, as the map can be pulled beyond them.
  layer.m_pContentBg1 =
      content.AddChild("m_pContentBg1").Stretch({0, -kBlock, 0, -kBlock}).Add<GroundImage>();
  layer.m_pScrollContent = content;
  layer.m_pLevelScrollView = view->Add<ScrollView>();
  layer.m_pLevelScrollView->SetContent(content);
}

void AddHeader(ActivityVayrenMainLayer& layer, kit::Panel screen, float height) {
  const float bar = height + kBarShadow;
  screen.Picture("Bar", Art("header"), kit::Top(0, -bar / 2, 768, bar));
  // The row keeps its distance from the bar's lower edge, 62 above it: a height of 116 puts its
  // middle at -54, and 60 more for a notch at -114.
  const kit::Panel header = screen.Group("Header", kit::Top(0, 62 - height, 768, 108));
  header.Picture("Plaque", Art("plaque"), {0, -64});
  layer.m_pCDTimeTex = header.Countdown("m_pCDTimeTex", {4, -62, 216, 50});
  // The same component as on the home button drives the countdown, here with the header's label.
  header->Add<ActivityVayrenIcon>().m_pActivityTime = layer.m_pCDTimeTex;
  header.Label("Title", txt::kTravelTitle, kit::kTitle.Sized(50).OneLine(), {0, 8, 500, 80});
  layer.m_pClose = header.IconButton("m_pClose", "back", kit::Left(62, 0));
  layer.m_pSetBtn = header.IconButton("m_pSetBtn", "SpriteAtlas/HomeLayer/settings", kit::Right(-62, 0));
}

void AddFooter(ActivityVayrenMainLayer& layer, kit::Panel screen) {
  constexpr float kBar = kFooterHeight + kBarShadow;
  screen.Picture("Footer", Art("footer"), kit::Bottom(0, kBar / 2, 768, kBar));
  layer.m_pStartLevelBtn = screen.Button("m_pStartLevelBtn", {}, kit::kGreen, kit::Bottom(0, 178, 440, 128));
  const kit::Panel start(*layer.m_pStartLevelBtn);
  layer.m_pStartLevelTex = kit::LabelOf(start);
  // Starts from the label's present style, so just the size and the single line change.
  layer.m_pStartLevelTex->SetStyle(kit::Style{layer.m_pStartLevelTex->Style()}.Sized(50).OneLine());
  // The wide left margin leaves room for the card icon.
  layer.m_pStartLevelTex->GetNode().Stretch({138, 4, 26, 18});
  // Both card icons share one place, as RefreshStartButton shows one and hides the other.
  const kit::Place cards = kit::Left(82, 8);
  layer.m_pStartBtnDrawType1 = start.Frame("m_pStartBtnDrawType1", "SpriteAtlas/HomeLayer/pai1bai", cards);
  layer.m_pStartBtnDrawType3 = start.Frame("m_pStartBtnDrawType3", "SpriteAtlas/HomeLayer/pai3bai", cards);
}

void BuildMap(Node& root) {
  auto& layer = root.Add<ActivityVayrenMainLayer>();
  const kit::Overlay screen(layer, /*darkness=*/0);
  screen.Group("Backdrop")->Add<SolidColor>(Color::Hex(0x1b6f78));
  // The header grows by the height of the screen's notch, and the scroll view below begins where
  // the header ends.
  const float header = UserData::Instance().GetBangsHeight() + kHeaderHeight;
  // The map goes in before the header and footer, so that their shadows lie over it.
  AddMap(layer, screen.Group("m_pLevelScrollView", kit::Fill({0, header, 0, kFooterHeight})));
  AddHeader(layer, screen, header);
  AddFooter(layer, screen);
}

void BuildAnnouncement(Node& root) {
  auto& layer = root.Add<ActivityNewVayrenLayer>();
  kit::Dialog dialog(layer, {.title = txt::kTravelTitle, .height = 870, .accent = kit::kTeal, .y = 20});
  const kit::Panel poster = dialog.Frame("Poster", Art("poster"), {0, 115});
  dialog.Message(txt::kNewMissionStarts, /*below=*/520);
  const kit::Panel prize = poster.Group("Prize", {0, 30, 250, 310});
  prize.Rays("Rays", {0, 0, 420});
  travel_layout::AddFinalReward(layer, prize, 1.5f);
  // Frame and lens hang on one node, so they can be shown or hidden together. The tap area is not
  // part of it.
  layer.m_pSearchObj = prize.Group("m_pSearchObj");
  const kit::Panel mount(*layer.m_pSearchObj);
  mount.Picture("Frame", Art("prize_frame"), {0, 0, 246});
  kit::Pulse(mount.Picture("Lens", Art("preview"), {106, -126}));
  prize.Twinkle("Twinkle", {0, 0, 380});
  // The lens sits near the lower right corner of the 250 by 310 group, so the negative margins
  // widen the tap area by 24 to the right and 14 downwards to take in its edge.
  layer.m_pPreviewBtn = prize.TapArea("m_pPreviewBtn", kit::Fill({0, 0, -24, -14}));
  layer.m_pStartLevelBtn = dialog.Button("m_pStartLevelBtn", txt::kStart, kit::kGreen);
  layer.m_pCloseBtn = dialog.CloseButton("m_pCloseBtn");
}

}  // namespace

void DressTravelButton(kit::Panel button) {
  home_icon::Medallion(button, kit::kTeal).Picture("Icon", Art("home_icon"), {0, 6});
  // The countdown needs this component with a label to write to; the caption under the medallion
  // serves as that label.
  button->Add<ActivityVayrenIcon>().m_pActivityTime = home_icon::Caption(button, "m_pActivityTime");
}

// The paths are the keys by which the templates are found, so this has to run before one of these
// screens or a station is created.
void RegisterTravelTemplates() {
  RegisterTemplate("Prefabs/Layer/ActivityVayrenMainLayer", BuildMap);
  RegisterTemplate("Prefabs/Layer/ActivityNewVayrenLayer", BuildAnnouncement);
  travel_layout::RegisterStations();
}
