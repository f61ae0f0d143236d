/*
 * Builds the no-moves, menu, pause and how-to-play popups and registers them, with the win popup,
 * under their prefab paths. A builder adds the layer to the root, makes its dialog or screen, and
 * stores the nodes in the layer's fields, which the layer's own code then uses without looking
 * anything up. The clicks are bound by the layers in OnInit, except for the pause popup, whose
 * button is bound here.
 */
#include "engine/assets/template.h"
#include "frame/kit/kit.h"
#include "frame/vh_const_data.h"
#include "game/screens/game_layer.h"
#include "game/screens/how_to_play_layer.h"
#include "game/screens/menu_item_layer.h"
#include "game/screens/no_moves_layer.h"
#include "game/screens/pause_layer.h"
#include "game/screens/popup_templates.h"
#include "home/counters/home_btn_item.h"
#include "home/counters/layouts.h"
#include "services/ads/rewarded_video_button.h"

namespace {

constexpr char kReplaySign[] = "SpriteAtlas/Menu/replay";
constexpr Vec2 kRulePage{560, 420};

// Just below the table's top bar, whose score it would cover on the bar.
void AddGoldCounter(NoMovesLayer& layer) {
  constexpr Vec2 kSize{290, 84};
  // The place gives the counter's centre, hence half its height: 42 + 2 = 44 under the bar leaves
  // a gap of 2.
  constexpr float kBelowBar = GameLayer::kTopBarHeight + kSize.y / 2 + 2;
  Button& counter =
      kit::Panel(layer).TapArea("m_pTopGoldBtn", kit::TopLeft(160, -kBelowBar, kSize.x, kSize.y));
  layer.m_pTopGoldBtn = counter;
  HomeBtnItem& gold = AddShopCounter(counter, "Gold");
  AddCounterBacking(gold);
  // RefreshBtns writes the gold into the counter's own label, which therefore takes the name of
  // the popup's field.
  layer.m_pGoldBtnText = gold.m_pGoldNum;
  gold.m_pGoldNum->GetNode().SetName("m_pGoldBtnText");
  layer.m_pTopAdapterTrans.emplace_back(counter.GetNode());
}

void BuildNoMovesLayer(Node& root) {
  // The same rows that RefreshBtns later moves the gold and video buttons between.
  const auto row = [](int index) { return kit::Top(0, NoMovesLayer::kRows[index], 420, 108); };
  auto& layer = root.Add<NoMovesLayer>();
  const kit::Dialog dialog(layer, {.title = txt::kMagicWand, .width = 580, .accent = kit::kPurple});
  // No height is given above because RefreshBtns sets it on this node, 848 with a wand and 800
  // without.
  layer.face = dialog;
  layer.m_pTitleText = dialog.Title();
  dialog.Rays("Rays", kit::Top(0, -196, 340));
  dialog.Clip("Wand", "Popups/wand_offer", kit::Top(0, -196), "loop");
  layer.m_pTextDes =
      dialog.Label("m_pTextDes", txt::kMagicWandHelp, kit::kBody.Sized(36), kit::Top(0, -388, 520, 140));

  layer.m_pMagicStick = dialog.Button("m_pMagicStick", txt::kFreeWand, {kit::kGreen, "wand"}, row(0));
  layer.m_pMagicNum = kit::Panel(*layer.m_pMagicStick).Badge("m_pMagicNum");
  // Shares the first row with the wand button, as RefreshBtns shows just one of the two.
  layer.m_pBtn_Gold = dialog.Button("m_pBtn_Gold", std::to_string(VHConstData::MagicStickPrice),
                                    {kit::kGreen, "coin"}, row(0));
  layer.m_pGoldNum = kit::LabelOf(*layer.m_pBtn_Gold);
  layer.m_pBtn_AD = AddVideoButton(dialog, "m_pBtn_AD", txt::kFreeWand, row(1), "m_pBtn_Loading");
  layer.m_pBtn_Replay = dialog.Button("m_pBtn_Replay", txt::kMenuReplay, {kit::kBlue, kReplaySign}, row(2));
  // Stands in for the large replay button when there is no wand, a little higher than the third
  // row, to suit the lower dialog.
  layer.m_pBtn_TextReplay = dialog.TapArea("m_pBtn_TextReplay", kit::Top(0, -746, 420, 76));
  kit::Panel(*layer.m_pBtn_TextReplay)
      .Label("m_pTextReplay_Replay", txt::kMenuReplay, kit::kBody.Sized(34).Colored(kit::kBlue.outline));
  layer.m_pClose = dialog.CloseButton("m_pClose");
  AddGoldCounter(layer);
}

void BuildMenuItemLayer(Node& root) {
  auto& layer = root.Add<MenuItemLayer>();
  const kit::Dialog dialog(layer,
                           {.title = txt::kTablePause, .width = 560, .height = MenuItemLayer::kHeight});
  // OnShow changes the height of this node when there is no new deal to offer.
  layer.m_pLayerRootRect = dialog;
  layer.m_pTitleText = dialog.Title();
  dialog.Clip("Picture", "Popups/tea_break", kit::Top(0, -152), "loop");
  // The insets take 250 of the height. At 656 that leaves 406 for three buttons and two gaps, 3 *
  // 112 + 2 * 16 = 368; at 515 it leaves 265 for two buttons and a gap, 240.
  const kit::Panel column = dialog.Column("Buttons", kit::Fill({0, 236, 0, 14}), 16);
  // Stores the button's label through caption and returns the button, so one call fills two fields
  // of the layer.
  const auto add = [&](const std::string& name, int key, kit::ButtonLook look,
                       Ref<Text>& caption) -> Button& {
    Button& button = column.Button(name, key, look, {0, 0, 420, 112});
    caption = kit::LabelOf(button);
    return button;
  };
  layer.m_pBtn_NewGame = add("m_pBtn_NewGame", txt::kMenuNewDeal, {kit::kGreen, "SpriteAtlas/Menu/new_deal"},
                             layer.m_pTextDec_NewGame);
  layer.m_pBtn_Replay =
      add("m_pBtn_Replay", txt::kMenuReplay, {kit::kBlue, kReplaySign}, layer.m_pTextDec_Replay);
  layer.m_pBtn_BackHome =
      add("m_pBtn_BackHome", txt::kHome, {kit::kPurple, "SpriteAtlas/Menu/home"}, layer.m_pTextDec_BackHome);
  layer.m_pBtn_Close = dialog.CloseButton("m_pBtn_Close");
}

// No entrance: time stands still from the first frame.
void BuildPauseLayer(Node& root) {
  auto& layer = root.Add<PauseLayer>();
  const kit::Panel screen(root.Stretch());
  // This picture stays when the theme's background has no resName, since OnShow then sets no
  // other.
  layer.m_pGameBgImage = screen.Picture("m_pGameBgImage", "backdrop");
  screen.Dim("Dim", 0.4f);
  screen.Label("Title", txt::kPause, kit::kTitle.Sized(84), {0, 280, 680});
  screen.Picture("Picture", "SpriteAtlas/Menu/tea_break", {0, 40, 520});
  // PauseLayer has no OnInit of its own, so its click is bound here.
  screen.Button("m_pBtnContinue", txt::kContinue, kit::kGreen, {0, -220, 420, 112})
      .on_click.Add(layer, [&layer] { layer.OnClickContinueBtn(); });
}

void AddRulePages(HowToPlayLayer& layer, kit::Panel felt) {
  const kit::Panel viewport = felt.Group("m_pScrollRect", {0, 0, kRulePage.x, kRulePage.y});
  // Four pages of 560 make 2240, seen through a window of one page. The scroll range therefore
  // spans three page widths, which is why GetMoveX divides by kPages - 1.
  const kit::Panel pages = viewport.Group("Pages", {0, 0, kRulePage.x * HowToPlayLayer::kPages, kRulePage.y});
  // A flick dies down within a page or so, and then the snap takes over.
  layer.m_pScrollRect = viewport->Add<ScrollView>(
      ScrollView::Options{.axis = ScrollView::Axis::Horizontal, .deceleration = 0.0002f});
  layer.m_pScrollRect->SetContent(pages.GetNode());
  for (int i = 0; i < HowToPlayLayer::kPages; ++i) {
    const std::string number = std::to_string(i + 1);
    // The centre of each page from the left edge: 280, 840, 1400 and 1960.
    const kit::Place place = kit::Left(kRulePage.x * (static_cast<float>(i) + 0.5f), 0);
    // The array counts from 0, but the clips and m_nCurIndex count from 1, so TurnTo looks up page
    // - 1.
    layer.m_pScrollItem[i] = pages.Clip("Page" + number, "Popups/rule_" + number, place, "loop").GetNode();
  }
}

void AddPager(HowToPlayLayer& layer, kit::Panel pager) {
  const auto add_inactive = [&](const std::string& name, std::string_view sprite, float x) -> Node& {
    return pager.Picture(name, sprite, {x, 0}).SetGreyed(true).GetNode().SetOpacity(0.45f);
  };
  // Each grey arrow lies in the same place as its button below, and ReshUi shows one of the two on
  // either side.
  layer.m_pImage_ArrowLeft = add_inactive("m_pImage_ArrowLeft", "arrow_left", -170);
  layer.m_pImage_ArrowRight = add_inactive("m_pImage_ArrowRight", "arrow_right", 170);
  layer.m_pBtnArrowLeft = pager.IconButton("m_pBtnArrowLeft", "arrow_left", {-170, 0});
  layer.m_pBtnArrowRight = pager.IconButton("m_pBtnArrowRight", "arrow_right", {170, 0});
  int page = 0;
  for (Ref<Node>* mark : {&layer.m_pPos1, &layer.m_pPos2, &layer.m_pPos3, &layer.m_pPos4}) {
    // The step after use puts the first mark at -66 and leaves page at 1 for its name; the others
    // follow at -22, 22 and 66.
    const int x = -66 + 44 * page++;
    // The pale disc is there for each page, and ReshUi lights the red one of the current page.
    pager.Picture("Dot", "disc", {x, 0, 20}).SetColor(Color::Hex(0xdcc291));
    *mark = pager.Picture("m_pPos" + std::to_string(page), "red_dot", {x, 0}).GetNode();
  }
}

void BuildHowToPlayLayer(Node& root) {
  auto& layer = root.Add<HowToPlayLayer>();
  kit::Dialog dialog(layer, {.title = txt::kHowToPlay, .height = 920, .accent = kit::kBlue, .y = 20});
  layer.m_pTitleText = dialog.Title();
  AddRulePages(layer, dialog.Frame("Felt", "SpriteAtlas/HowToPlay/felt", kit::Top(0, -290)));
  // This text is just a start: ReshUi, called from OnInit, sets the one for the current page.
  layer.m_pTextDec =
      dialog.Label("m_pTextDec", txt::kHelpFoundations, kit::kBody.Sized(29), kit::Top(0, -594, 560, 168));
  AddPager(layer, dialog.Group("Pager", kit::Bottom(0, 196, 560, 84)));
  layer.m_pBtnPlay = dialog.Button("m_pBtnPlay", txt::kPlay, kit::kGreen);
  layer.m_pBtnPlay_Text = kit::LabelOf(*layer.m_pBtnPlay);
  layer.m_pBtnColse = dialog.CloseButton("m_pBtnColse");
}

}  // namespace

void RegisterGamePopupTemplates() {
  // The other four builders are local to this file, so their popups can be reached only by the
  // paths given here.
  RegisterTemplate("Prefabs/Layer/GameOverLayer", BuildGameOverLayer);
  RegisterTemplate("Prefabs/Layer/NoMovesLayer", BuildNoMovesLayer);
  RegisterTemplate("Prefabs/Layer/MenuItemLayer", BuildMenuItemLayer);
  RegisterTemplate("Prefabs/Layer/PauseLayer", BuildPauseLayer);
  RegisterTemplate("Prefabs/Layer/HowToPlayLayer", BuildHowToPlayLayer);
}
