// The kit's widgets, side by side.

#include "frame/kit/kit.h"

#include "frame/dialogs/common_help_layer.h"
#include "frame/layers/scene_roots.h"
#include "gallery/stage.h"

namespace {

// The layer is laid out while its node is still detached, then attached and initialized, so
// InitLayer finds the widgets in place. Attaching moves the ownership of the node but not the node
// itself, so `layer` stays valid. The type of the layer is deduced from the function passed in.
template <class Layer>
void ShowSample(Stage& stage, void (*lay_out)(Layer&)) {
  stage.StartBare();
  auto root = std::make_unique<Node>("SampleLayer");
  auto& layer = root->Add<Layer>();
  lay_out(layer);
  CommonUIRoot().Attach(std::move(root));
  layer.InitLayer(ELayerName::None);
  stage.Wait(2);
}

// Puts the widgets on one page from top to bottom: header, counters, tabs, list rows, buttons and
// decorations. Places are given from an edge, so those hung from the top have a negative y that
// grows in size down the page.
void LayOutPage(VHLayer& layer) {
  const kit::Page page(layer, "The kit");
  page.BackButton("Back");
  page.Header().IconButton("Help", "help", kit::Right(-62, 0));
  page.Pill("Gold", "coin", kit::Top(-240, -60), "1400");
  page.Pill("Wands", "wand", kit::Top(-20, -60, 160), "3");
  page.Countdown("Time", kit::Top(220, -60)).SetText("05:07:09");

  const kit::Panel tabs = page.Row("Tabs", kit::Top(0, -160, 720, 80), 8);
  // Gives the three tabs different looks: one chosen, one with a red dot and one with a count.
  tabs.Tab("First", "Draw 1", {}).SetOn(true);
  kit::Panel(tabs.Tab("Second", "Draw 3", {})).RedDot("Dot");
  kit::Panel(tabs.Tab("Third", "Daily", {})).Badge("Count").SetText("12");

  const kit::Panel rows = page.List("List", kit::Top(0, -440, 720, 450), 6).Content();
  // Makes the part the rows share and returns the frame, so that the caller can add its own widget
  // at the right. Four rows of 104 take 416 of the list's 450, so none is cut off.
  const auto row = [&](const char* icon, const char* words) {
    const kit::Panel frame = rows.Frame("Row", "row", {0, 0, 700, 104});
    frame.Picture("Icon", icon, kit::Left(62, 4, 72));
    frame.Label("Words", words, kit::kBody.Left(), kit::Left(260, 4, 290));
    return frame;
  };
  row("star", "Switch, on").Switch("Switch", kit::Right(-90, 4)).SetOn(true);
  row("no_ads", "Switch, off").Switch("Switch", kit::Right(-90, 4));
  row("crown", "Checkbox").Checkbox("Checkbox", kit::Right(-70, 4)).SetOn(true);
  row("cup", "Progress bar").ProgressBar("Bar", kit::Right(-160, 4, 260)).SetValue(0.6f);

  page.Button("Video", "Claim x2", {kit::kAmber, "video"}, kit::Top(-180, -730));
  page.Button("Price", "300", {kit::kGreen, "coin"}, kit::Top(180, -730));
  page.Button("Small", txt::kPlay, kit::kBlue, kit::Top(-240, -835, 220, 80));
  // The one button switched off, next to enabled ones for comparison.
  page.Button("Off", txt::kPlay, kit::kPurple, kit::Top(0, -835, 220, 80)).SetInteractable(false);
  page.Spinner("Spinner", kit::Top(240, -835, 72));
  page.Bubble("Bubble", "Tap the chest to open it!", kit::Top(-160, -965));
  page.Reward("Reward", "wand", "x2", kit::Top(120, -970));
  page.Picture("Chest", "chest", kit::Top(280, -965, 170));
}

// The rays, the reward and the twinkle lie around the same point, about 170 above the centre, so
// the picture shows them as one composition.
void LayOutDialog(VHLayer& layer) {
  kit::Dialog dialog(layer, {.title = "Congrats!", .height = 820, .accent = kit::kPurple});
  dialog.Rays("Rays", {0, 170, 420});
  dialog.Reward("Gold", "coins_1", "+240", {0, 170, 300});
  dialog.Twinkle("Twinkle", {0, 180});
  // Three cards of 172 take 516 of the well's 570, which leaves 54 for the gaps. They stand for a
  // day that is done, the current one and one to come.
  const kit::Panel days = dialog.Frame("Well", "well", {0, -130, 570, 220}).Row("Days", kit::Fill(), 8);
  days.Frame("Done", "card_done", {0, 0, 172, 186}).Picture("Tick", "tick");
  days.Frame("Today", "card_active", {0, 0, 172, 186}).Reward("Prize", "coins_2", "100", {0, 8});
  days.Frame("Later", "card", {0, 0, 172, 186}).Reward("Prize", "gift_red", "x1", {0, 8});
  dialog.Button("Claim", txt::kClaim, kit::kGreen);
  dialog.Button("Double", txt::kClaimDouble, {kit::kAmber, "video"});
  dialog.CloseButton("Close");
}

// The 3 agrees with the number of Step calls below; a step added or removed should change both.
// Step returns a panel, so any widget can illustrate it.
void LayOutHelp(CommonHelpLayer& layer) {
  kit::HelpPage page(layer, "How it works", 3, kit::kTeal);
  page.Step("Win hands to earn stars").Picture("Star", "star", {0, 0, 170});
  page.Step("Fill the bar to the end").ProgressBar("Bar", {0, 0, 280}).SetValue(0.7f);
  page.Step("Open the chest for your prize!").Picture("Chest", "coins_5");
}

}  // namespace

GALLERY_SCENE(kit_page) { ShowSample(stage, LayOutPage); }
GALLERY_SCENE(kit_dialog) { ShowSample(stage, LayOutDialog); }
GALLERY_SCENE(kit_help) { ShowSample(stage, LayOutHelp); }
