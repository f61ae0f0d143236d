/*
 * Sets up the kinds of screen on a layer. A helper sizes the layer's root to the canvas, adds what
 * blocks input, and returns the panel that becomes the base class. The constructor body can
 * therefore already call Panel's methods on itself to add the fixed parts. Callers then fill the
 * screen through the same methods, and each layer reference kept here serves the calls that come
 * later.
 */
#include "frame/kit/screens.h"

#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/dialogs/common_help_layer.h"
#include "frame/player/user_data.h"
#include "frame/text/text_key.h"
#include "frame/widgets/popup_styles.h"

namespace kit {
namespace {

// Negative insets push the frame out beyond the face: a face of 620 by 600 gets a frame of 662 by
// 655.
constexpr Insets kRimAroundFace{-21, -18, -21, -37};
constexpr float kRibbonRoom = 60;
constexpr float kFooterRoom = 150;
constexpr float kHeaderHeight = 122;
constexpr float kHeaderShadow = 18;

// A layer is built before it is in the scene, and its widgets need to know their room.
Panel RootOf(VHLayer& layer) { return layer.GetNode().SetSize(Scene::Inst().CanvasSize()); }

Panel PoppingFace(VHLayer& layer, const Dialog::Options& options) {
  const Panel root = RootOf(layer);
  root.Dim("Dim", 0)->Add<GreyedBackgroundStyle>().Follow(layer);
  const Panel face = root.Group("Dialog", {0, options.y, options.width, options.height});
  auto& style = face->Add<ScaledPopupStyle>();
  style.m_pObjiect = style.m_LayerCanvasGroup = face;
  style.Follow(layer);
  return face;
}

// The layer's own opacity is the stack's, which hides covered screens with it.
Panel FadingSheet(VHLayer& layer) {
  const Panel root = RootOf(layer);
  root.Group("Blocker")->SetBlocksInput();
  const Panel sheet = root.Group("Screen");
  sheet->Add<FadeInPopupStyle>().Follow(layer);
  layer.on_hide_animation.Add(sheet.GetNode(), [sheet] {
    // Ends tweens still running on the sheet, so that they cannot work against the fade-out.
    KillTweens(sheet.GetNode());
    FadeTo(sheet.GetNode(), 0, VHLayer::kHideSeconds);
  });
  return sheet;
}

}  // namespace

Dialog::Dialog(VHLayer& layer, const Options& options) : Panel(PoppingFace(layer, options)), layer_(layer) {
  Picture("Frame", "dialog", Fill(kRimAroundFace));
  // Leaves title_ unset, so Title() is only for dialogs that were given one.
  if (options.title.key == 0 && options.title.plain.empty()) return;
  // A long title may run the ribbon's tail under the close button.
  title_ = Ribbon("Title", options.title, options.accent, Top(0, -2, std::min(options.width - 90, 560.0f)),
                  std::min(options.width - 20, 660.0f));
}

Text& Dialog::Message(const Words& words, float below, Name name) const {
  // `below` adds to the top inset only, so the words lose that much height and the footer's room
  // stays.
  return Label(name, words, kBody.Sized(34), Fill({36, kRibbonRoom + below, 36, kFooterRoom}));
}

Button& Dialog::Button(Name name, const Words& words, ButtonLook look) {
  constexpr float kMargin = 26;
  constexpr float kGap = 14;
  ::Button& button = Button(name, words, look, Bottom(0, 82));
  // Plain pointers: a button in the row must still exist when the next one is added, because all
  // of them are placed again.
  footer_.push_back(&button.GetNode());
  const auto count = static_cast<float>(footer_.size());
  // One gap is added back because a row has one gap fewer than it has buttons. At width 620 there
  // are 582 units to share: one button is held to a pitch of 380, two get 291 each, so they are
  // 277 wide and centred at -145.5 and 145.5.
  const float pitch = std::min((GetNode().Size().x - 2 * kMargin + kGap) / count, 380.0f);
  float x = -pitch * (count - 1) / 2;
  for (Node* each : footer_) {
    each->Sized(pitch - kGap, each->Size().y).At(x, each->AnchoredPosition().y);
    x += pitch;
  }
  return button;
}

Button& Dialog::CloseButton(Name name) const {
  ::Button& button = IconButton(name, "close", TopRight(-4, -4));
  layer_->AnswerBackKeyWith(button);
  return button;
}

Page::Page(VHLayer& layer, const Words& title, std::string_view backdrop)
    : Panel(FadingSheet(layer)), layer_(layer) {
  const float notch = UserData::Inst().GetBangsHeight();
  // With a notch of 50 the bar is 190 high but the body starts at 172, so the bar's lowest 18
  // units lie over the body. That needs the bar to be added after it.
  const float bar_height = notch + kHeaderHeight + kHeaderShadow;
  Picture("Backdrop", backdrop);
  const Panel body = Group("Body", Fill({0, notch + kHeaderHeight, 0, 0}));
  Picture("Bar", "header", Top(0, -bar_height / 2, kCanvasWidth, bar_height));
  header_ = Group("Header", Top(0, -notch - 56, kCanvasWidth, 112));
  title_ = Header().Label("Title", title, kLight.Sized(48).Outlined(Color::Hex(0x08401f)), {0, 0, 420, 100});
  // Comes last: until here new widgets go on the whole sheet, and from here on they go in the
  // body.
  Panel::operator=(body);
}

Button& Page::BackButton(Name name) const {
  ::Button& button = Header().IconButton(name, "back", Left(62, 0));
  layer_->AnswerBackKeyWith(button);
  return button;
}

Overlay::Overlay(VHLayer& layer, float darkness) : Panel(FadingSheet(layer)) { Dim("Dim", darkness); }

HelpPage::HelpPage(CommonHelpLayer& layer, const Words& title, int step_count, Accent accent)
    : Overlay(layer, /*darkness=*/0.92f), layer_(layer), step_count_(step_count) {
  layer.m_pOKBtn = TapArea("m_pOKBtn");
  Ribbon("Title", title, accent, {0, 510, 600}, 700);
  Label("Continue", txt::kTapToContinue, kLight.Colored(kGold), {0, -520});
}

Panel HelpPage::Step(const Words& words) {
  constexpr float kTop = 440;
  constexpr float kRoom = 900;
  // Three steps get 300 units each and are centred at 290, -10 and -310. step_count_ must be at
  // least 1, and further calls to Step would place rows below the 900 units shared out here.
  const float pitch = kRoom / static_cast<float>(step_count_);
  const int index = steps_made_++;
  const float side = index % 2 == 0 ? -1 : 1;
  const Panel step =
      Group("Step" + std::to_string(index + 1), {0, kTop - pitch * (index + 0.5f), 700, pitch});
  layer_->m_pAllShowAnimTrans.push_back(step);
  // The arrow sits on the step's top edge, where it meets the step before, and leans the other way
  // each time.
  if (index > 0) step.Picture("Arrow", "arrow", Top(0, 0, 72)).GetNode().SetRotation(side * 40);
  step.Picture("Glow", "glow", {side * 190, 0, pitch * 1.25f}).SetColor(kGold.WithAlpha(0.45f));
  // The words take the side opposite the picture. When the picture spans -330 to -50, they span
  // -10 to 340.
  step.Label("Words", words, kLight, {-side * 165, 0, 350, pitch - 80});
  return step.Group("Picture", {side * 190, 0, 280, pitch * 2 / 3});
}

}  // namespace kit
