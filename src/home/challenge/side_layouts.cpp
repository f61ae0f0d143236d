// The looks of all that surrounds the calendar: the chooser, the help page and the home icon.

#include <fmt/core.h>

#include "engine/assets/template.h"
#include "frame/kit/kit.h"
#include "home/challenge/challenge_difficulty_layer.h"
#include "home/challenge/challenge_help_layer.h"
#include "home/challenge/challenge_icon.h"
#include "home/challenge/challenge_manager.h"
#include "home/challenge/layouts.h"
#include "home/screen/home_icon.h"

namespace challenge_layout {

// Puts the atlas path in front, so "day_gold" becomes "SpriteAtlas/Challenge/day_gold".
std::string Art(std::string_view sprite) { return fmt::format("{}/{}", kChallengeAtlas, sprite); }

// Returns the node so that the caller can show it in turn with the play button. The calendar and
// the chooser share this look.
Node& AddSolvedMark(kit::Panel parent, const std::string& name, kit::Place place) {
  const kit::Panel mark = parent.Frame(name, "card_done", place);
  mark.IconLabel("Label", "tick", txt::kSolved, kit::kBody.Sized(28).Colored(kit::kGreen.outline).OneLine(),
                 kit::Fill({14, 10, 14, 16}));
  return mark.GetNode();
}

namespace {

// Builds one row of the chooser. `number` runs from 1 and picks both the node names and the deal's
// picture, while `title` and `draw_mode` are text keys.
ChallengeDifficultyItem& AddDeal(kit::Panel list, int number, int title, int draw_mode) {
  const kit::Panel row = list.Frame(fmt::format("m_pChallengeItem{}", number), "row", {0, 0, 620, 164});
  auto& item = row->Add<ChallengeDifficultyItem>();
  row.Picture("Cards", Art(fmt::format("deal_{}", number)), kit::Left(88, 4));
  row.Label("Title", title, kit::kBody.Left().OneLine(), kit::Left(276, 26, 216));
  row.Label("Mode", draw_mode, kit::kNote.Sized(26).Left().OneLine(), kit::Left(276, -18, 216));
  // The play button and the solved mark get the same place, so only one of them should be visible
  // at a time.
  const kit::Place action = kit::Right(-124, 3, 208, 92);
  item.m_pChallengeBtn =
      row.Button(fmt::format("m_pChallengeBtn{}", number), txt::kChallengePlay, kit::kGreen, action);
  item.m_pCompleteBtn = AddSolvedMark(row, fmt::format("m_pCompleteBtn{}", number), action);
  return item;
}

void BuildChooser(Node& root) {
  auto& layer = root.Add<ChallengeDifficultyLayer>();
  const kit::Dialog dialog(layer, {.title = txt::kChallengeList, .width = 660, .height = 626});
  const kit::Panel list = dialog.Column("Deals", kit::Fill({0, 76, 0, 20}), 10);
  layer.m_pChallengeItem1 = AddDeal(list, 1, txt::kChallenge1, txt::kDraw1);
  layer.m_pChallengeItem2 = AddDeal(list, 2, txt::kChallenge2, txt::kDraw1);
  // The third deal alone draws three cards. This label has to agree with
  // ChallengeManager::Is3CardPattern, which is true for ChallengeLevel3 only.
  layer.m_pChallengeItem3 = AddDeal(list, 3, txt::kChallenge3, txt::kDraw3);
  layer.m_pCloseBtn = dialog.CloseButton("m_pCloseBtn");
}

void BuildHelp(Node& root) {
  // The page is told of three steps, matching the three Step calls below.
  kit::HelpPage page(root.Add<ChallengeHelpLayer>(), txt::kDailyChallenge, 3);
  const kit::Panel play = page.Step(txt::kCompleteDailyChallenge);
  play.Picture("Calendar", Art("calendar"), {-44, 10, 200});
  play.Picture("Cards", Art("deal_3"), {64, -36, 160});

  const kit::Panel crowns = page.Step(txt::kCollectMoreCrowns);
  crowns.Picture("Crown", "crown", {0, 56, 160});
  // The medals for one, two and three wins, as in the calendar; the crown above them stands for a
  // completed day.
  crowns.Picture("Bronze", Art("day_bronze"), {-92, -58, 100});
  crowns.Picture("Silver", Art("day_sliver"), {0, -70, 100});
  crowns.Picture("Gold", Art("day_gold"), {92, -58, 100});

  const kit::Panel prize = page.Step(txt::kGetMonthlyTrophy);
  // Shows the last of the three cups, the one for a full month.
  prize.Picture("Cup", Art("cup_2"), {-36, 10, 200});
  prize.Picture("Coins", "coins_2", {66, -42, 160});
}

}  // namespace
}  // namespace challenge_layout

// Ties each layer's template path to its builder, so it has to run before one of these layers is
// first created.
void RegisterChallengeTemplates() {
  RegisterTemplate("Prefabs/Layer/ChallengeLayer", challenge_layout::BuildCalendar);
  RegisterTemplate("Prefabs/Layer/ChallengeDifficultyLayer", challenge_layout::BuildChooser);
  RegisterTemplate("Prefabs/Layer/ChallengeHelpLayer", challenge_layout::BuildHelp);
}

// Adds the challenge's widgets to an existing home button. The component fills in the numbers and
// chooses the look when it refreshes.
ChallengeIcon& AddChallengeIcon(kit::Panel button) {
  auto& icon = button->Add<ChallengeIcon>();
  icon.m_pIconSpine = home_icon::Medallion(button, kit::kTeal).Clip("m_pIconSpine", "Challenge/icon", {0, 4});
  icon.m_pChallengeProgress = button.ProgressBar("m_pChallengeProgress", home_icon::kCaptionPlace);
  const kit::Panel bar(*icon.m_pChallengeProgress);
  // ShowFinished hides this part rather than the whole bar, because the finish text is also a
  // child of the bar and has to stay visible.
  icon.m_pSliderFg = bar->Find("Groove");
  const kit::Style style = kit::kOutlined.Sized(23).OneLine();
  icon.m_pChallengeProgressNumText =
      bar.Label("m_pChallengeProgressNumText", {}, style, kit::Fill({8, 0, 8, 2}));
  // Lies exactly over the progress number; ShowFinished shows one of the two.
  icon.m_pChallengeFinishText =
      bar.Label("m_pChallengeFinishText", txt::kSolved, style.Colored(kit::kGold), kit::Fill({8, 0, 8, 2}));
  icon.m_pRedDot = button.RedDot("m_pRedDot", home_icon::kBadgePlace).GetNode();
  // Stays hidden until ShowFirstGuide is called.
  icon.m_pGuide = button.Clip("m_pGuide", "Home/guide", {36, 0}, "idle").GetNode().Hidden();
  return icon;
}
