// What chance alone would never get through: a hand, a video, the merge board, the dig.

#include <algorithm>

#include <fmt/core.h>

#include "deals/solver.h"
#include "drive/table.h"
#include "drive/targets.h"
#include "engine/core/step.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"
#include "events/dig/activity_treasure_dig_items.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/board/merge_item.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"
#include "monkey/checks.h"
#include "monkey/monkey.h"

namespace monkey {
namespace {

constexpr int kSearchedPositions = 20'000;
constexpr int kLongestSpurt = 8;     // moves
constexpr float kWholeHand = 0.04f;  // the chance that a spurt goes on to the win
constexpr float kShortCut = 0.5f;    // the chance that the hand jumps to its last few cards
constexpr float kDeadEnd = 0.15f;    // and that those cannot be played
constexpr int kVideoFrames = 6 * kStepsPerSecond;
constexpr int kLandingFrames = 30;
constexpr float kKnackForTreasure = 0.6f;
constexpr float kDigShortCut =
    0.3f;  // the chance that a windfall also takes the dig to the last stones of a level

bool IsPlayable() {
  if (!GameLayer::Current() || TopScreen() != "GameLayer") return false;
  const GameData& hand = CurrentHand();
  return !hand.m_bIsLock && !hand.m_bAutoWin && !hand.m_bUsePropMagicStick &&
         hand.m_eGameState != DataConstant::kGameStateType_Win;
}

// Only the clubs are left, and their Ace lies under a card that has nowhere to go.
Piles DeadEnd() {
  Piles table = NearlyWon(0);
  table[piles::kFoundations[0]].clear();
  table[0] = {"#1_1", "#1_13", "#1_12", "1_2"};
  return table;
}

bool HidesTreasure(const ActivityTreasureDigChessItem& cell) {
  const TreasureGridPos where{cell.m_nPosX, cell.m_nPosY};
  return std::ranges::any_of(
      ActivityTreasureDigMananger::Inst().GetAllGridTarget(), [&](const TreasureData& treasure) {
        return !treasure.m_bIsCollectComplete && std::ranges::count(treasure.m_pAllGridIndex, where) > 0;
      });
}

// Open, and not held by a clock that reads before its start; asked without the open test, which would close a
// dig whose time is over.
bool IsUnderWay(const ActivityTreasureDigMananger& dig) {
  if (!dig.IsMarkedOpen() || !dig.CheckActivityStartTime()) return false;
  const ActivityTreasureDiggingData& record = *dig.m_pActivityData;
  return DateTime::Now() < std::max(record.m_pEndTime, record.m_pDelayEndTime);
}

std::optional<Vec2> TryToLocate(const std::string& target) try {
  return Locate(target);
} catch (const DriverError&) {
  return std::nullopt;
}

}  // namespace

bool Monkey::PlayWell() {
  const std::string screen = TopScreen();
  if (IsPlayable()) {
    PlayCards();
  } else if (screen == "MergeActivityLayer" || screen.starts_with("GuideLayer")) {
    MergePair();
  } else if (screen == "ActivityTreasureDiggingLayer") {
    DigStone();
  } else if (screen == "VideoSheet") {
    Wait(kVideoFrames);
  } else {
    return false;
  }
  return true;
}

void Monkey::PlayCards() {
  if (random_.Chance(kShortCut) && CurrentTable().IsAtRest()) {
    const bool is_lost = random_.Chance(kDeadEnd);
    trace_.Add(is_lost ? "the table is laid out as a dead end\n" : "the table is laid out nearly won\n");
    LayTable(is_lost ? DeadEnd() : NearlyWon(random_.Range(1, 3)));
  }
  int moves_left = random_.Chance(kWholeHand) ? 4 * kCardsInDeck : random_.Range(1, kLongestSpurt + 1);
  while (moves_left > 0 && IsPlayable()) {
    const auto line = deals::FindWinningLine(CurrentHand(), kSearchedPositions);
    if (!line || line->empty()) return;
    for (const deals::Step& step : *line) {
      const int moves_expected = CurrentHand().m_nMoveNum + 1;
      PlayStep(step);
      if (--moves_left == 0 || !IsPlayable()) return;
      if (CurrentHand().m_nMoveNum == moves_expected) continue;
      // A card was still in the air, or auto-collect has taken one that the line counted on.
      Wait(kLandingFrames);
      break;
    }
  }
}

void Monkey::PlayStep(const deals::Step& step) {
  const bool draws = piles::IsStockOrWaste(step.target);
  const auto pile = TryToLocate("pile:" + std::to_string(draws ? piles::kStock : step.target));
  const auto card = draws ? pile : TryToLocate(CardTarget(step.card_index));
  if (!pile || !card) return;
  if (draws) {
    Tap(*pile, "the stock");
  } else {
    Drag(*card, *pile + GripAt(*card), CardTarget(step.card_index));
  }
  Hesitate();
}

void Monkey::MergePair() {
  std::vector<ReachableControl> pieces = ReachableControls();
  std::erase_if(pieces, [](const ReachableControl& control) { return !control.node->Get<MergeItem>(); });
  const auto data = [](const ReachableControl& piece) {
    return &piece.node->Get<MergeItem>()->GetMergeItemData();
  };
  random_.Shuffle(pieces);
  for (const ReachableControl& from : pieces) {
    for (const ReachableControl& to : pieces) {
      if (&from != &to && MergeData::CheckCanMerge(data(from), data(to))) {
        return Drag(from.point, to.point, "a pair");
      }
    }
  }
  if (const auto button = TryToLocate("MergeActivityLayer/mBtnCreateItem")) Tap(*button, "a new piece");
}

// A stone that is still whole, as a player digs on; often one over a treasure, so that levels end.
void Monkey::DigStone() {
  const bool has_knack = random_.Chance(kKnackForTreasure);
  std::vector<ReachableControl> stones = ReachableControls();
  std::erase_if(stones, [has_knack](const ReachableControl& control) {
    const auto* cell = control.node->GetInParents<ActivityTreasureDigChessItem>();
    return !cell || cell->IsClicked() || (has_knack && !HidesTreasure(*cell));
  });
  if (!stones.empty()) Tap(random_.Pick(stones).point, has_knack ? "a stone over a treasure" : "a stone");
}

// Skips levels of the dig as if they had been played, and digs every stone of the level but the last of each
// treasure; the board shows that at its next opening.
void Monkey::DigNearlyDone() {
  ActivityTreasureDigMananger& dig = ActivityTreasureDigMananger::Inst();
  if (!random_.Chance(kDigShortCut) || !IsUnderWay(dig) || !dig.HasBoard() || dig.IsLevelComplete()) return;
  while (dig.GetCurGuideStep() != TreasureDigGuideStep::GuideFinish) dig.DoNextGuide();
  const int levels = random_.Range(0, dig.GetAllLevelCount() - dig.GetCurLevel());
  for (int level = 0; level < levels; ++level) dig.LevelUp();
  trace_.Add(fmt::format("the dig is laid out nearly done on its level {}\n", dig.GetCurLevel() + 1));
  for (const TreasureData& treasure : dig.GetAllGridTarget()) {
    for (std::size_t cell = 0; cell + 1 < treasure.m_pAllGridIndex.size(); ++cell) {
      dig.OpenGrid(treasure.m_pAllGridIndex[cell].x, treasure.m_pAllGridIndex[cell].y);
    }
  }
  event_watch_.Accept();
  if (const auto button = TryToLocate("HomeLayer/m_pTreasureDigBtn")) Tap(*button, "the dig");
}

}  // namespace monkey
