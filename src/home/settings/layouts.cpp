/*
 * Builds the language, statistics and developer dialogs in code and registers the settings
 * templates by path. Each builder adds its layer component first, since the dialog is made for
 * that layer, and then stores the texts and buttons it creates in the layer's references. Rows
 * that repeat come from a loop or a small lambda, so their order in code is their order on screen.
 */
#include "engine/assets/template.h"
#include "engine/ui/text_field.h"
#include "frame/kit/kit.h"
#include "home/settings/language_layer.h"
#include "home/settings/statistics_layer.h"
#include "home/settings/templates.h"
#include "home/settings/test_layer.h"

namespace {

void BuildLanguageLayer(Node& root) {
  auto& layer = root.Add<LanguageLayer>();
  const kit::Dialog dialog(
      layer, {.title = txt::kLanguage, .width = 560, .height = 980, .accent = kit::kBlue, .y = 24});
  layer.m_pText_Language = dialog.Title();
  const kit::Panel rows = dialog.Column("Rows", kit::Fill({0, 66, 0, 14}), 2);
  // Eleven rows of 78 with ten gaps of 2 take 878 units, within the 900 that the insets leave of
  // the dialog's 980.
  for (int i = 0; i < LanguageLayer::kRows; ++i) {
    const kit::Panel row = rows.TapArea("Language" + std::to_string(i + 1), {0, 0, 500, 78});
    row.Picture("Row", "row", kit::Fill());
    const kit::Panel chosen = row.Frame("m_pSelet", "card_done", kit::Fill());
    chosen.Picture("Tick", "tick", kit::Right(-52, 4, 64));
    // The item must sit on the tap area's own node, because Init looks there for the Button.
    auto& item = row->Add<LanguageItem>();
    item.m_pSelet = chosen;
    item.m_pText_Language = row.Label("m_pText_Language", {}, kit::kBody.Sized(32), {0, 3, 320});
    // The position in this list decides the language: InitItem counts up from English as it walks
    // through it.
    layer.m_pAllItems.emplace_back(item);
  }
  layer.m_pClose = dialog.CloseButton("m_pClose");
}

void AddModeTabs(StatisticsLayer& layer, kit::Panel face) {
  // Makes two faces for a mode at the same place, so switching between them moves nothing. The
  // plain face belongs to the button, while the selected one is a separate node that can be shown
  // or hidden by itself.
  const auto add = [&](const std::string& mode, int key, int x, Ref<Button>& button, Ref<Node>& selected) {
    const kit::Place place = kit::Top(x, -114, 186, 84);
    button = face.TapArea("m_pBtn" + mode, place);
    kit::Panel(*button).TabFace("Face", key, false, kit::Fill());
    selected = face.TabFace("m_pBtnSelect" + mode, key, true, place);
  };
  // Tabs 186 wide at steps of 190 leave a gap of 4.
  add("1Card", txt::kDraw1, -190, layer.m_pBtn1Card, layer.m_pBtnSelect1Card);
  add("3Card", txt::kDraw3, 0, layer.m_pBtn3Card, layer.m_pBtnSelect3Card);
  add("Challenge", txt::kStatisticsChallenge, 190, layer.m_pBtnChallenge, layer.m_pBtnSelectChallenge);
}

void AddWinSummary(StatisticsLayer& layer, kit::Panel well) {
  const kit::Panel dial = well.Frame("Dial", "SpriteAtlas/Settings/ring_track", {-140, 24});
  // The ring lies over its track and starts empty; the radial fill lets a share of the circle
  // stand for the winning ratio.
  layer.win_ring =
      dial.Picture("Ring", "SpriteAtlas/Settings/ring").SetFill(Image::Fill::Radial).SetFillAmount(0);
  layer.m_pText_WinPercent =
      dial.Label("m_pText_WinPercent", {}, kit::kHeading.Sized(36).OneLine(), {0, 0, 128});
  well.Label("Ratio", txt::kWinningRatio, kit::kBody.Sized(24), {-140, -104, 256, 56});

  // Returns the number's text so the caller can bind it, while the icon and caption need no
  // reference once they are placed.
  const auto add_count = [&](const std::string& name, int key, std::string_view icon, int y) -> Text& {
    const kit::Panel card = well.Frame(name + "Card", "row", {132, y, 276, 128});
    card.Picture("Icon", icon, kit::Left(56, 21, 66));
    card.Label("Caption", key, kit::kNote.OneLine(), {0, -29, 250});
    return card.Label(name, {}, kit::kHeading.Sized(44).OneLine(), {34, 22, 164});
  };
  // Cards 128 high at 64 and -66 leave a gap of 2 between them.
  layer.m_pText_WinNum = add_count("m_pText_WinNum", txt::kGamesWon, "cup", 64);
  layer.m_pText_AllNum = add_count("m_pText_AllNum", txt::kTotalGames, "SpriteAtlas/Settings/deck", -66);
}

void BuildStatisticsLayer(Node& root) {
  auto& layer = root.Add<StatisticsLayer>();
  kit::Dialog dialog(layer, {.title = txt::kStatistics, .height = 950, .accent = kit::kBlue, .y = 20});
  AddModeTabs(layer, dialog);
  AddWinSummary(layer, dialog.Frame("Summary", "well", kit::Top(0, -308, 566, 286)));
  // Four rows of 82 and three gaps of 3 take 337 of the 344 units, so a fifth row needs a taller
  // column and dialog.
  const kit::Panel rows = dialog.Column("Rows", kit::Top(0, -634, 566, 344), 3);
  const auto add_row = [&](const std::string& name, int key, std::string_view icon) -> Text& {
    const kit::Panel row = rows.Frame(name + "Row", "row", {0, 0, 570, 82});
    row.Picture("Icon", icon, kit::Left(48, 3, 58));
    row.Label("Caption", key, kit::kBody.Sized(28).Left(), kit::Left(238, 2, 296, 68));
    return row.Label(name, {}, kit::kHeading.Sized(34).Right().OneLine(), kit::Right(-102, 2, 156));
  };
  layer.m_pText_MinimumTime = add_row("m_pText_MinimumTime", txt::kBestTime, "clock");
  layer.m_pText_AverageWinTime =
      add_row("m_pText_AverageWinTime", txt::kAverageTime, "SpriteAtlas/Settings/hourglass");
  layer.m_pText_MinimumSteps = add_row("m_pText_MinimumSteps", txt::kFewestMoves, "star");
  layer.m_pText_AverageWinSteps =
      add_row("m_pText_AverageWinSteps", txt::kAverageMoves, "SpriteAtlas/GameOver/moves");
  layer.m_pResetBtn = dialog.Button("m_pResetBtn", txt::kReset, kit::kRed, kit::Bottom(0, 72, 300, 92));
  layer.m_pClose = dialog.CloseButton("m_pClose");
}

TextField& AddInput(kit::Panel row, const std::string& name) {
  const kit::Panel box = row.Frame(name, "well", kit::Right(-100, 0, 200, 76));
  Text& label = box.Label("Text", {}, kit::kBody.OneLine(), kit::Fill({10, 0, 10, 0}));
  const kit::Panel caret = box.Group("Caret", {0, 0, 3, 40});
  caret->Add<SolidColor>(kit::kBrown);
  auto& field = box->Add<TextField>();
  // Nine digits reach 999999999 at most, which still fits a 32-bit integer.
  field.max_characters = 9;
  // The field works on the label and caret made above, so both must exist before they are handed
  // over.
  field.SetParts(label, caret.GetNode());
  return field;
}

void BuildTestLayer(Node& root) {
  constexpr float kRowHeight = 82;
  auto& layer = root.Add<TestLayer>();
  // The dialog grows with the list of cheats. The 230 added below equals the 74 and 156 that the
  // column's insets take away, so the column is left with exactly this height.
  const float rows_height = kRowHeight * static_cast<float>(TestLayer::Cheats().size());
  kit::Dialog dialog(layer, {.title = "Developer", .height = rows_height + 230, .accent = kit::kGrey});
  layer.m_pLayer = dialog;
  const kit::Panel rows = dialog.Column("Rows", kit::Fill({0, 74, 0, 156}), 0);
  for (const TestLayer::Cheat& cheat : TestLayer::Cheats()) {
    const kit::Panel row = rows.Group("Row", {0, 0, 540, kRowHeight});
    row.Label("Caption", cheat.caption, kit::kBody.Sized(30).Left(), kit::Left(160, 0, 320));
    // One input is added per cheat, so an index into inputs is also the index of its cheat;
    // skipping a row here would break that match.
    layer.inputs.emplace_back(AddInput(row, cheat.field));
  }
  layer.m_nNextAct = dialog.Button("m_nNextAct", "Next event", kit::kBlue);
  // The Apply button takes the place of the usual close button and is bound to the same reference.
  layer.m_pClose = dialog.Button("m_pClose", "Apply", kit::kGreen);
}

}  // namespace

void RegisterSettingsTemplates() {
  RegisterTemplate("Prefabs/Layer/SetLayer", BuildSetLayer);
  RegisterTemplate("Prefabs/Layer/LanguageLayer", BuildLanguageLayer);
  RegisterTemplate("Prefabs/Layer/StatisticsLayer", BuildStatisticsLayer);
  RegisterTemplate("Prefabs/Layer/TestLayer", BuildTestLayer);
}
