/*
 * Builds the nodes of the win popup, stores them in the fields of GameOverLayer and times their
 * entrance. BuildGameOverLayer makes the screen, the board with its results and prizes, and the
 * buttons. There is no central timeline: PopIn gives a part its own delay, and the constants below
 * keep the parts in turn. ShowEventBadge runs later, from OnShow, and adds to the row that
 * AddPrizes has left in prizes.
 */
#include <algorithm>

#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "frame/kit/kit.h"
#include "game/screens/game_over_layer.h"
#include "game/screens/popup_templates.h"
#include "services/ads/rewarded_video_button.h"

namespace {

// When each part arrives. The buttons come last, just as they begin to answer.
constexpr float kBoardAt = 0.25f;
constexpr float kResultsAt = 0.9f;
constexpr float kResultGap = 0.25f;
// The last result has popped in by 1.4 + 0.35 = 1.75 s, so the seal comes down on a row at rest.
constexpr float kBestAt = 1.85f;
constexpr float kPrizesAt = 2.3f;
constexpr float kBadgesAt = 2.6f;
constexpr float kPopSeconds = 0.35f;
// 3.5 - 0.35 = 3.15 s, so the claim button reaches full size as the opening ends.
constexpr float kButtonsAt = GameOverLayer::kOpeningSeconds - kPopSeconds;

constexpr float kPrizesWidth = 510;
constexpr float kGoldWidth = 274;
constexpr float kBadgeWidth = 116;

constexpr kit::Style kValue = kit::kHeading.Right().OneLine();
constexpr kit::Place kValuePlace = kit::Right(-110, 2, 170);

// OutBack overshoots full size a little before it settles at 1.
Tween PopIn(kit::Panel part, float at) {
  return ScaleTo(part.GetNode(), 1, kPopSeconds).From(0).Ease(Ease::OutBack).Delay(at);
}

kit::Panel AddResult(kit::Panel board, int index, std::string_view icon) {
  const kit::Panel row =
      board.Frame("Result" + std::to_string(index), "row", kit::Top(0, -112 - 84 * index, 530, 80));
  row.Picture("Icon", icon, kit::Left(48, 3, 60));
  PopIn(row, kResultsAt + kResultGap * static_cast<float>(index));
  return row;
}

Text& AddCaption(kit::Panel row, const std::string& name, int key) {
  return row.Label(name, key, kit::kBody.Sized(32).Left().OneLine(), kit::Left(200, 2, 216));
}

// The tween is just stored here, and ShowResults plays it for a best score. The seal shrinks from
// three times its size between 1.85 and 2.1 s, and as it lands the number is punched for half a
// second.
void AddBestToday(GameOverLayer& layer, kit::Panel row) {
  Text& best = row.Label("m_pTextBestScore", {}, kValue.Colored(Color::Hex(0xd7263d)), kValuePlace);
  layer.m_pTextBestScore = best;
  const kit::Panel seal = row.Frame("m_pBeatNode", "SpriteAtlas/GameOver/rosette", kit::Right(44, 6, 136));
  seal->SetRotation(-12);
  layer.m_pBeatNode = seal;
  layer.m_pTextBeat = seal.Label("m_pTextBeat", txt::kBestToday, kit::kLight.Sized(24), {0, 1, 86, 68});
  // The seal comes down like a stamp.
  layer.m_pBestScoreAnim = seal->Add<TweenAnimation>().Add(
      "Best", Sequence(seal.GetNode())
                  .Wait(kBestAt)
                  .Append(ScaleTo(seal.GetNode(), 1, 0.25f).From(3).Ease(Ease::InQuad))
                  .Join(FadeTo(seal.GetNode(), 1, 0.15f).From(0))
                  .Append(PunchScale(best, 0.2f, 0.5f, /*vibrato=*/6)));
}

void AddResults(GameOverLayer& layer, kit::Panel board) {
  const kit::Panel time = AddResult(board, 0, "clock");
  layer.m_pTextTimeDec = AddCaption(time, "m_pTextTimeDec", txt::kTime);
  layer.m_pTextTime = time.Label("m_pTextTime", {}, kValue, kValuePlace);
  const kit::Panel moves = AddResult(board, 1, "SpriteAtlas/GameOver/moves");
  layer.m_pTextMoveDec = AddCaption(moves, "m_pTextMoveDec", txt::kMoves);
  layer.m_pTextMove = moves.Label("m_pTextMove", {}, kValue, kValuePlace);
  const kit::Panel score = AddResult(board, 2, "star");
  layer.m_pTextScoreDec = AddCaption(score, "m_pTextScoreDec", txt::kTableScore);
  layer.m_pTextScore = score.Label("m_pTextScore", {}, kValue, kValuePlace);
  // Goes on the score's own row, where the red number can take the place of the plain one.
  AddBestToday(layer, score);
}

void AddPrizes(GameOverLayer& layer, kit::Panel board) {
  const kit::Panel velvet = board.Frame("Velvet", "SpriteAtlas/GameOver/velvet", kit::Bottom(0, 102));
  const kit::Panel row = velvet.Row("Prizes", kit::Fill(), 0);
  layer.prizes = row;
  // The gold has to be in the row before a badge is added, because ShowEventBadge takes one child
  // off its count for it.
  const kit::Panel gold = row.Group("Gold", {0, 0, kGoldWidth, 150});
  gold.Rays("Rays", {-62, 0, 190});
  gold.Picture("Coins", "coins_2", {-62, 8, 156});
  gold.Twinkle("Twinkle", {-62, 6, 190});
  layer.m_pTextGoldNum = gold.Label("m_pTextGoldNum", {}, kit::kTitle.Sized(68).OneLine(), {72, 0, 130});
  // Hidden until VideoAdsCompletedDone activates it, and being shown is what starts the clip.
  layer.m_pAddGoldEffect =
      gold.Clip("m_pAddGoldEffect", "Popups/gold_burst", {-62, 0}).PlayOnShow("play").GetNode().Hidden();
  PopIn(gold, kPrizesAt);
}

void AddButtons(GameOverLayer& layer, kit::Panel screen) {
  const kit::Panel offer = screen.Group("Offer", {0, -372, 420, 108});
  // The pulse and the entrance both scale their node, so each has a node of its own. The guide
  // clip hangs on the outer one and does not beat with the button.
  const kit::Panel pulsing = offer.Group("Pulse");
  kit::Pulse(pulsing, 1.04f);
  layer.m_pBtnAd = AddVideoButton(pulsing, "m_pBtnAd", txt::kClaimDouble, {0, 0, 420, 108});
  layer.m_pAdBtnLogo = kit::IconOf(layer.m_pBtnAd->ReadyButton());
  layer.m_pDoubleGuideSpine =
      offer.Clip("m_pDoubleGuideSpine", "Popups/double_guide", {150, -4}, "loop").GetNode();
  PopIn(offer, kButtonsAt - 0.1f);

  const kit::Panel claim = screen.Group("Claim", {0, -482, 280, 88});
  layer.m_pBtnClose = claim.Button("m_pBtnClose", txt::kClaim, kit::kGreen, {0, 0, 280, 88});
  // The back key goes the way of the claim button, and so obeys the checks in CloseitemAction.
  layer.AnswerBackKeyWith(*layer.m_pBtnClose);
  PopIn(claim, kButtonsAt);
}

}  // namespace

void GameOverLayer::ShowEventBadge(const std::string& name, std::string_view sprite, int amount) {
  const kit::Panel badge = kit::Panel(*prizes).Group(name, {0, 0, kBadgeWidth, 130});
  badge.Reward(name + "Num", sprite, amount > 0 ? "+" + std::to_string(amount) : "",
               {0, amount > 0 ? 0 : -8, 120});
  // The new badge is already a child, so with the gold taken off the first badge gives 1.
  const auto count = static_cast<float>(prizes->ChildCount() - 1);
  // Shrinks the row only when it would be too wide. Two badges need 274 + 232 = 506 of the 510 and
  // stay at full size; three need 622 and bring the scale to about 0.82.
  prizes->SetScale(std::min(1.0f, kPrizesWidth / (kGoldWidth + kBadgeWidth * count)));
  PopIn(badge, kBadgesAt + 0.15f * (count - 1));
}

void BuildGameOverLayer(Node& root) {
  auto& layer = root.Add<GameOverLayer>();
  const kit::Overlay screen(layer);
  layer.m_pShadowCanvasGroup = screen->Find("Dim")->Get<SolidColor>();
  layer.m_pSuccessLightSpine = screen.Clip("m_pSuccessLightSpine", "Popups/win_light", {0, 400});
  // Celebrate turns the light on, except on a low quality device, where it stays off.
  layer.m_pSuccessLightSpine->SetActive(false);
  layer.m_pSuccessSpine = screen.Clip("m_pSuccessSpine", "Popups/trophy", {0, 418});

  const kit::Panel board = screen.Group("Board", {0, -22, 580, 516});
  board.Picture("Frame", "dialog", kit::Fill({-21, -18, -21, -37}));
  board.Ribbon("Title", txt::kWellDone, kit::kRed, kit::Top(0, -2, 560), 640);
  PopIn(board, kBoardAt);
  AddResults(layer, board);
  AddPrizes(layer, board);
  AddButtons(layer, screen);

  layer.m_pSuccessCDSpine = screen.Clip("m_pSuccessCDSpine", "Popups/confetti");
  layer.m_pSuccessCDSpine->SetActive(false);
}
