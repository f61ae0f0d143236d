/*
 * Builds the calendar's node tree and hands its widgets to ChallengeLayer. BuildCalendar stacks
 * three cards in a column, namely the month board, the crown progress and the selected day, then
 * lays the new-crown effect over the page. Texts and states that depend on the month are left for
 * the layer to fill. Some of the layer's arithmetic rests on choices made here, such as the order
 * of the day cells and the cups being children of the progress bar.
 */
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "frame/kit/kit.h"
#include "home/challenge/challenge_day_item.h"
#include "home/challenge/challenge_layer.h"
#include "home/challenge/challenge_manager.h"
#include "home/challenge/layouts.h"

namespace challenge_layout {
namespace {

constexpr int kWeekdays = ChallengeLayer::kWeekdays;
// The most weeks a month can touch: 31 days after six blank ones need 37 cells, more than five
// rows hold.
constexpr int kWeeks = 6;
constexpr float kWidth = 728;
constexpr float kCellPitch = 96;
constexpr float kBoardHead = 176;  // the month and the weekdays
constexpr float kBoardFoot = 36;
constexpr float kBannerRoom = 100;
constexpr char kMedalClip[] = "Challenge/medal";
constexpr float kCellMedalWidth = 68;

// Centres the seven columns on the board: Sunday gives 96 * (0 - 3) = -288, Wednesday 0 and
// Saturday 288.
float ColumnX(int weekday) { return kCellPitch * static_cast<float>(weekday - kWeekdays / 2); }

// The layer spreads the month's weeks over the board.
void AddDayCell(kit::Panel days, int index) {
  // Cells must be added in index order and be the group's only children, because the layer takes a
  // cell's week from its sibling index and gives out dates in child order.
  Button& button = days.TapArea("Day" + std::to_string(index), {ColumnX(index % kWeekdays), 0});
  // The layer's anchors stretch a cell over its week's height but not sideways. So the width here
  // is the full 92, while -3 takes a small gap off the row's height.
  button.GetNode().SetSizeDelta({kCellPitch - 4, -3});
  const kit::Panel cell(button);
  auto& item = cell->Add<ChallengeDayItem>();
  item.m_pItemBtn = button;
  item.m_pNormalBg = cell.Frame("m_pNormalBg", Art("day_open"), kit::Fill());
  item.m_pFutureBg = cell.Frame("m_pFutureBg", Art("day_future"), kit::Fill());
  // The negative inset lets the selection frame reach 5 units beyond the cell.
  item.m_pSelectedTag = cell.Frame("m_pSelectedTag", Art("day_selected"), kit::Fill(Insets::All(-5)));
  item.m_pMedalSpine = cell.Clip("m_pMedalSpine", kMedalClip, {12, 0, kCellMedalWidth});
  item.m_pDayInMonth = cell.Label("m_pDayInMonth", {}, kit::kLight.OneLine(), {0, 0, 70, 50});
}

void AddMonthHeader(ChallengeLayer& layer, kit::Panel board) {
  const kit::Panel header = board.Group("Month", kit::Top(0, -72, kWidth, 90));
  const kit::Style title = kit::kLight.Sized(46).Outlined(kit::kRed.outline).OneLine();
  layer.m_pMonth = header.Label("m_pMonth", {}, title.Right(), {-122, 0, 200});
  layer.m_pYear = header.Label("m_pYear", {}, title.Left().Colored(kit::kGold), {92, 0, 200});
  layer.m_pLeftBtn = header.IconButton("m_pLeftBtn", Art("arrow"), kit::Left(76, 0));
  layer.m_pRightBtn = header.IconButton("m_pRightBtn", Art("arrow"), kit::Right(-76, 0));
  layer.m_pLeftBtnImage = kit::IconOf(*layer.m_pLeftBtn);
  layer.m_pRightBtnImage = kit::IconOf(*layer.m_pRightBtn);
  // Both arrows use one sprite. The mirroring sits on the node, so it survives the layer's later
  // sprite changes.
  layer.m_pLeftBtnImage->GetNode().SetScale({-1, 1});

  // Starts on Sunday to match the column order of the day cells.
  constexpr int kNames[kWeekdays] = {txt::kSunday,   txt::kMonday, txt::kTuesday, txt::kWednesday,
                                     txt::kThursday, txt::kFriday, txt::kSaturday};
  for (int weekday = 0; weekday < kWeekdays; ++weekday) {
    board.Label("Weekday" + std::to_string(weekday), kNames[weekday],
                kit::kLight.Sized(24).Colored(kit::kGold).OneLine(),
                kit::Top(ColumnX(weekday), -152, kCellPitch - 4));
  }
}

// The board is as high as six rows plus head and foot: at a pitch of 77 that is 176 + 462 + 36 =
// 674. A month of fewer weeks keeps this size and gets taller cells.
void AddBoard(ChallengeLayer& layer, kit::Panel column, float row_pitch) {
  const kit::Panel board =
      column.Frame("Board", Art("board"), {0, 0, kWidth, kBoardHead + row_pitch * kWeeks + kBoardFoot});
  AddMonthHeader(layer, board);
  const kit::Panel days = board.Group("m_pDaysRoot", kit::Fill({0, kBoardHead, 0, kBoardFoot}));
  layer.m_pDaysRoot = days;
  for (int index = 0; index < kWeekdays * kWeeks; ++index) AddDayCell(days, index);
  // Added to the board after the days, and outside their group, so that it can lie over the grid
  // without counting as a cell.
  layer.m_pMedalSpine = board.Clip("m_pMedalSpine", kMedalClip, {0, 0, kCellMedalWidth});
}

void AddCups(ChallengeLayer& layer, kit::Panel bar) {
  for (int index = 0; index < ChallengeManager::kCups; ++index) {
    const std::string number = std::to_string(index);
    // The place is provisional: RefreshCup moves each cup along the bar.
    const kit::Panel cup = bar.Group("Cup" + number, {0, 0});
    ClipPlayer& light = cup.Clip("cupSpine", "Challenge/cup", {0, 62});
    cup.Picture("Unlit", Art("cup_empty"), {0, 60, 84});
    Node& lit = cup.Picture("Image", Art("cup_" + number), {0, 60, 84}).GetNode();
    const kit::Panel mark = cup.Frame("Mark", Art("milestone"), {0, 0});
    kit::Panel(lit).Picture("Tick", "tick", {0, -60, 40});
    // Created last but moved to the bottom of the drawing order, behind the light and the cup
    // pictures.
    mark->SetAsFirstSibling();
    // The values follow the field order of ChallengeLayer::Cup: root, threshold, lit, cupSpine.
    layer.m_pCupObjs.push_back(
        {cup, cup.Label("Text", {}, kit::kBody.Sized(24).OneLine(), {0, 1, 44}), lit, light});
  }
}

void AddCupTip(ChallengeLayer& layer, kit::Panel bar) {
  const kit::Panel tip = bar.Group("m_pCupTip", {0, 104});
  layer.m_pCupTip = tip->Hidden();
  const kit::Panel bubble = kit::BoxOf(tip.Bubble("Bubble", {}, {0, 54, 170, 84}));
  layer.m_pCupRewardNum =
      bubble.IconLabel("m_pCupRewardNum", "coin", {}, kit::kBody.Sized(30).OneLine(), {0, 4, 144});
  // Grows the tip from nothing, and HideTip plays the same animation backwards to shrink it away.
  tip->Add<TweenAnimation>().Add(ChallengeLayer::kCupTipShow,
                                 ScaleTo(tip.GetNode(), 1, 0.3f).From(0).Ease(Ease::OutBack));
}

void AddProgress(ChallengeLayer& layer, kit::Panel column) {
  const kit::Panel card = column.Frame("Progress", "card", {0, 0, kWidth, 186});
  const kit::Panel total = card.Frame("Total", "well", kit::Left(98, 6, 156, 144));
  // Also the landing point of a new crown, whose flight ends at this icon's position and width.
  layer.m_pCrownTargetIcon = total.Picture("m_pCrownTargetIcon", "crown", {0, 30, 72}).GetNode();
  total.Label("Caption", txt::kTotal, kit::kNote.Sized(21).OneLine(), {0, -12, 140});
  layer.m_pCrownNumText = total.Label("m_pCrownNumText", {}, kit::kBody.Sized(34).OneLine(), {0, -43, 140});

  layer.m_pCrownProgressSlider = card.ProgressBar("m_pCrownProgressSlider", {68, -36, 460, 36}, kit::kAmber);
  const kit::Panel bar(*layer.m_pCrownProgressSlider);
  layer.m_pCrownProgressTex =
      bar.Label("m_pCrownProgressTex", {}, kit::kBody.Left().OneLine(), kit::Left(58, 50, 106));
  // The cups hang on the bar itself, so that a cup's share of the month is also its place along
  // the bar's width.
  AddCups(layer, bar);
  AddCupTip(layer, bar);
}

void AddSelectedDay(ChallengeLayer& layer, kit::Panel column) {
  const kit::Panel card = column.Frame("SelectedDay", "card", {0, 0, kWidth, 150});
  layer.m_pCurDayResoveImage = card.Picture("m_pCurDayResoveImage", "", kit::Left(98, 6));
  // Shares its spot with the picture above, as the layer shows one or the other.
  layer.m_pCurDayResoveSpine = card.Clip("m_pCurDayResoveSpine", kMedalClip, kit::Left(98, 6, 116));
  layer.m_pCurSelectMonthDayText =
      card.Label("m_pCurSelectMonthDayText", {}, kit::kHeading.Left().OneLine(), kit::Left(296, 28, 230));
  layer.m_pCurDayResoveTip =
      card.Label("m_pCurDayResoveTip", {}, kit::kNote.Sized(28).Left().OneLine(), kit::Left(296, -20, 230));
  // One place for the play button and the solved mark, which take turns there.
  const kit::Place action = kit::Right(-164, 4, 280, 104);
  layer.m_pStartPlayBtn = card.Button("m_pStartPlayBtn", txt::kChallengePlay, kit::kGreen, action);
  layer.m_pCompletedBtn = AddSolvedMark(card, "m_pCompletedBtn", action);
}

void AddNewCrown(ChallengeLayer& layer, kit::Panel screen) {
  const kit::Panel light = screen.Group("m_pCrownRootCanvas");
  layer.m_pCrownRootCanvas = light->Hidden();
  light.Dim("Dim", 0.6f);
  light.Rays("Rays", {0, 100, 680});
  light.Twinkle("Sparkles", {0, 100, 560});
  // The crown is a sibling of the light and not its child, so that the light can fade out while
  // the crown stays visible on its flight.
  layer.m_pCrownIcon = screen.Picture("m_pCrownIcon", "crown", {0, 100, 320}).GetNode().Hidden();
}

}  // namespace

void BuildCalendar(Node& root) {
  auto& layer = root.Add<ChallengeLayer>();
  const kit::Page page(layer, txt::kDailyChallenge);
  layer.m_pCloseBtn = page.BackButton("m_pCloseBtn");
  layer.m_pHelpBtn = page.Header().IconButton("m_pHelpBtn", "help", kit::Right(-62, 0));

  // A taller canvas gets taller days and wider gaps.
  const float spare = Scene::Inst().CanvasSize().y - kMinCanvasHeight;
  // Each spare unit of height adds 0.06 to every row and gap. With 200 to spare, gaps grow from 8
  // to 20 and rows from 77 to 89.
  const kit::Panel column = page.Column("Cards", kit::Fill({0, 12, 0, kBannerRoom}), 8 + spare * 0.06f);
  AddBoard(layer, column, 77 + spare * 0.06f);
  AddProgress(layer, column);
  AddSelectedDay(layer, column);
  // Added to the root after the page, so that its dimming covers the cards.
  AddNewCrown(layer, root);
}

}  // namespace challenge_layout
