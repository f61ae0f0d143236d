/*
 * Builds the home dialogs in code and registers each under a prefab path. A builder adds the layer
 * component to the root, lays out the widgets and stores them in the layer's public fields, which
 * the layer's own methods then use. Some child names and list orders are relied on by those
 * methods, so they cannot be changed here alone.
 */
#include "engine/assets/template.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "frame/kit/kit.h"
#include "home/dialogs/earn_more_layers.h"
#include "home/dialogs/evaluate_layer.h"
#include "home/dialogs/quit_game_layer.h"
#include "home/dialogs/templates.h"
#include "home/dialogs/warning_layer.h"

namespace {

void BuildQuitGameLayer(Node& root) {
  auto& layer = root.Add<QuitGameLayer>();
  kit::Dialog dialog(layer, {.title = txt::kQuitGame, .height = 540});
  kit::Bob(dialog.Picture("Star", "SpriteAtlas/Rating/mood_2", kit::Top(0, -176, 200)), 6);
  dialog.Message(txt::kSureToQuit, /*below=*/210);
  layer.m_pBtn_No = dialog.Button("m_pBtn_No", txt::kCancel, kit::kGreen);
  layer.m_pBtn_Yes = dialog.Button("m_pBtn_Yes", txt::kQuit, kit::kRed);
  layer.m_pBtn_Close = dialog.CloseButton("m_pBtn_Close");
}

// The mode is not set here: m_nCardPattern keeps its default of 0, draw one, so it has to be set
// before Yes is pressed for any other mode.
void BuildWarningLayer(Node& root) {
  auto& layer = root.Add<WarningLayer>();
  kit::Dialog dialog(layer, {.title = txt::kWarning, .height = 490});
  dialog.Picture("Sign", "warning", kit::Top(0, -150, 140));
  dialog.Message(txt::kSureToReset, /*below=*/160);
  layer.m_pBtnNo = dialog.Button("m_pBtnNo", txt::kNo, kit::kGreen);
  layer.m_pBtnYes = dialog.Button("m_pBtnYes", txt::kYes, kit::kRed);
  layer.m_pClose = dialog.CloseButton("m_pClose");
}

void AddMoods(EvaluateLayer& layer, kit::Panel face) {
  // Indexed by the number of stars, so it needs kStars + 1 entries, the first for no choice yet.
  constexpr int kWords[] = {txt::kTapStarToRate, txt::kHateIt, txt::kDislikeIt,
                            txt::kRegular,       txt::kItsOk,  txt::kLoveIt};
  face.Rays("Rays", {0, 140, 340});
  for (int stars = 0; stars <= EvaluateLayer::kStars; ++stars) {
    const std::string number = std::to_string(stars);
    const kit::Panel mood = face.Group("Mood" + number);
    kit::Bob(mood.Picture("Face", "SpriteAtlas/Rating/mood_" + number, {0, 140, 230}), 8);
    mood.Label("Words", kWords[stars], kit::kHeading.Sized(36), {0, -12});
    // Pushed in order from none to five, because RefreshAllStar takes the index as the star count.
    // For 4 stars it shows the group "Mood4", with the picture mood_4 and the words of kItsOk.
    layer.m_pRateSelectShow.push_back(mood);
  }
}

void AddStars(EvaluateLayer& layer, kit::Panel face) {
  const kit::Panel well = face.Frame("Stars", "well", {0, -116, 560, 128});
  for (int i = 0; i < EvaluateLayer::kStars; ++i) {
    // The 2 is the middle index of five, which centres the row: the stars sit at -208, -104, 0,
    // 104 and 208. With a width of 100 they reach 258 to each side, within the well's 280. A
    // different kStars needs a new offset and spacing.
    Button& button = well.IconButton("Star" + std::to_string(i + 1), "star_empty", {(i - 2) * 104, 0, 100});
    // RefreshAllStar finds this child by the name "star" and switches it on over the empty star,
    // which belongs to the button and stays.
    Node& star = kit::Panel(button).Picture("star", "star", kit::Fill()).GetNode();
    // RefreshAllStar fetches this component from every star without a check, so none may go
    // without it.
    star.Add<TweenAnimation>().Add("Pop", PunchScale(star, 0.35f, 0.4f, /*vibrato=*/5));
    layer.m_pStarButtons.emplace_back(button);
  }
  layer.m_pStarSpine = well.Clip("m_pStarSpine", "Rating/hint", {}, "play");
}

void BuildEvaluateLayer(Node& root) {
  auto& layer = root.Add<EvaluateLayer>();
  const kit::Dialog dialog(layer, {.title = txt::kHavingFun, .height = 680});
  // ShowThanks switches between this group and the one for after the commit. What belongs to one
  // view must go inside its group.
  const kit::Panel before = dialog.Group("m_pCommitBeforeRoot");
  layer.m_pCommitBeforeRoot = before;
  layer.m_pBtn_Commit = before.Button("m_pBtn_Commit", txt::kSubmit, kit::kGreen, kit::Bottom(0, 82));
  AddMoods(layer, before);
  AddStars(layer, before);
  const kit::Panel after = dialog.Group("m_pCommitAfterRoot");
  layer.m_pCommitAfterRoot = after;
  // Not started here; OnClickCommitBtn plays it once its group is visible.
  layer.m_pStarCommitDoneSpine = after.Clip("m_pStarCommitDoneSpine", "Rating/thanks", {0, 50, 380});
  after.Label("Thanks", txt::kSubmitted, kit::kHeading, {0, -210, 540, 130});
  // Placed on the dialog and not in either group, so it remains in both views.
  layer.m_pBtn_Close = dialog.CloseButton("m_pBtn_Close");
}

// The title and message are left without words, because Prepare sets them when the layer's Init
// runs. The two prompts share this layout and differ in the prize and its size.
void BuildEarnMore(EarnMoreLayer& layer, std::string_view prize, Vec2 size) {
  kit::Dialog dialog(layer, {.height = 660});
  layer.m_pTitle = dialog.Label("m_pTitle", {}, kit::kHeading, kit::Top(0, -100, 520, 140));
  dialog.Rays("Rays", {0, 40, 340});
  kit::Bob(dialog.Picture("Prize", prize, {0, 40, size.x, size.y}), 6);
  layer.m_pDec = dialog.Message({}, /*below=*/330, "m_pDec");
  layer.m_pPlay = dialog.Button("m_pPlay", txt::kPlay, kit::kGreen);
  layer.m_pClose = dialog.CloseButton("m_pClose");
}

}  // namespace

void RegisterHomeDialogTemplates() {
  RegisterTemplate("Prefabs/Layer/QuitGameLayer", BuildQuitGameLayer);
  RegisterTemplate("Prefabs/Layer/WarningLayer", BuildWarningLayer);
  RegisterTemplate("Prefabs/Layer/EvaluateLayer", BuildEvaluateLayer);
  RegisterTemplate("Prefabs/Layer/EarnMoreGoldLayer",
                   // Its words offer the ocean background.
                   [](Node& root) {
                     BuildEarnMore(root.Add<EarnMoreGoldLayer>(), "SpriteAtlas/ThemeLayer/bg_30", {144, 192});
                   });
  RegisterTemplate("Prefabs/Layer/EarnMoreStarsLayer", [](Node& root) {
    BuildEarnMore(root.Add<EarnMoreStarsLayer>(), "star", {200, 200});
  });
}
