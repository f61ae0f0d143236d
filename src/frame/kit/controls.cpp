/*
 * Builds the tappable widgets: buttons, icon buttons, tap areas, two-picture toggles and tabs. A
 * builder lays out a node, adds the press effect and the control to it, and returns the control
 * for the caller to wire up. Where a node is widened for fingers, its pictures are made first and
 * keep their own size. Greying repaints a whole widget and can be undone.
 */
#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/kit/panel.h"
#include "frame/widgets/my_toggle.h"
#include "frame/widgets/ui_btn_scale_effect.h"

namespace kit {
namespace {

constexpr float kLeastTarget = 72;

// The outline that a greyed label goes back to.
struct OwnOutline : Component {
  explicit OwnOutline(Color outline) : color(outline) {}
  Color color;
};

template <class Control>
Control& MakeControl(Node& node) {
  node.Add<UIBtnScaleEffect>();
  return node.Add<Control>();
}

// Grows a node into a target that a finger can hit.
void GrowToTarget(Node& node) {
  // The sides are raised separately: 40 by 100 becomes 72 by 100.
  const Vec2 size = node.Size();
  node.Sized(std::max(size.x, kLeastTarget), std::max(size.y, kLeastTarget));
}

}  // namespace

Button& Panel::Button(Name name, const Words& words, ButtonLook look, Place place) const {
  place.size = place.SizeOr({340, 104});
  const Panel face = Frame(name, "button_" + std::string(look.accent.name), place);
  const float height = face->Size().y;
  const Style style = kLight.Sized(std::clamp(height * 0.36f, 24.0f, 52.0f)).Outlined(look.accent.outline);
  // Low enough that long words shrink before they take a second line.
  const float above = height * 0.14f;
  // At the default height of 104 the font is 37.44, and margins of 14.56 and 26.56 leave 62.88,
  // less than two lines need.
  const Place inside = Fill({height * 0.22f, above, height * 0.22f, above + std::min(height * 0.12f, 12.0f)});
  if (look.icon.empty()) {
    face.Label("Label", words, style, inside);
  } else {
    face.IconLabel("Label", look.icon, words, style, inside);
  }
  auto& button = MakeControl<::Button>(face.GetNode());
  button.on_interactable_changed.Add(button, [face](bool usable) { SetGreyed(face, !usable); });
  return button;
}

Button& Panel::IconButton(Name name, std::string_view sprite, Place place) const {
  const Panel target = Add(name, place);
  // The target takes the size that the picture ended up with, and only then grows.
  target->SetSize(target.Picture("Icon", sprite, {0, 0, place.size.x, place.size.y}).GetNode().Size());
  GrowToTarget(target.GetNode());
  return MakeControl<::Button>(target.GetNode());
}

Button& Panel::TapArea(Name name, Place place) const {
  Node& node = Add(name, place, {kLeastTarget, kLeastTarget});
  auto& button = MakeControl<::Button>(node);
  // An area stretched by margins turns m_bIsScale off; any other turns it on.
  node.Get<UIBtnScaleEffect>()->m_bIsScale = !place.margins;
  return button;
}

Toggle& Panel::TwoPictures(Name name, const std::string& sprite_stem, Place place) const {
  const Panel target = Add(name, place);
  Node& off = target.Picture("Off", sprite_stem + "_off").GetNode();
  Node& on = target.Picture("On", sprite_stem + "_on").GetNode();
  // Without a size of its own, the toggle takes that of the On picture.
  GrowToTarget(target->SetSize(place.SizeOr(on.Size())));
  auto& toggle = MakeControl<Toggle>(target.GetNode());
  target->Add<MyToggle>(off, on);
  return toggle;
}

Toggle& Panel::Switch(Name name, Place place) const { return TwoPictures(name, "switch", place); }
Toggle& Panel::Checkbox(Name name, Place place) const { return TwoPictures(name, "checkbox", place); }

Panel Panel::TabFace(Name name, const Words& words, bool selected, Place place) const {
  const Panel face = Frame(name, selected ? "tab_on" : "tab_off", place);
  const Style style = selected ? kLight.Outlined(kAmber.outline) : kBody;
  face.Label("Label", words, style.Sized(28), Fill({12, 3, 12, 11}));
  return face;
}

Toggle& Panel::Tab(Name name, const Words& words, Place place) const {
  const Panel target = Add(name, place, {190, 80});
  auto& toggle = MakeControl<Toggle>(target.GetNode());
  const Panel off = target.TabFace("Off", words, false, Fill());
  // SetMarks takes the selected face first, though the other is built first.
  toggle.SetMarks(target.TabFace("On", words, true, Fill()), off);
  // The group sits on the panel's node, so tabs made on one panel share it.
  toggle.SetGroup(node_->GetOrAdd<ToggleGroup>());
  return toggle;
}

void SetGreyed(Panel widget, bool greyed) {
  for (Image* image : widget->AllInChildren<Image>()) image->SetGreyed(greyed);
  for (Text* text : widget->AllInChildren<Text>()) {
    Node& node = text->GetNode();
    // The colour is stored once, on the first call. Storing it at each call would record the grey
    // outline when a greyed widget is greyed again.
    if (!node.Get<OwnOutline>()) node.Add<OwnOutline>(text->Style().outline_color);
    text->SetOutlineColor(greyed ? kGrey.outline : node.Get<OwnOutline>()->color);
  }
}

}  // namespace kit
