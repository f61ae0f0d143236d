/*
 * Creates the nodes of the kit's basic widgets and hangs engine components on them. Nearly all
 * pass through Add, which makes the child and applies its place; clips get their node from AddClip
 * and are placed by hand. Picture works out a size from the sprite, and frames, turning images,
 * dots and progress bars are built on it. A returned Panel is a handle to the new node, converted
 * from whichever component was added last.
 */
#include "frame/kit/panel.h"

#include "engine/assets/assets.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace kit {
namespace {

constexpr Insets kListPadding{0, 12, 0, 12};

Sprite SpriteNamed(std::string_view sprite) {
  if (sprite.empty()) return {};
  // "coin" loads "SpriteAtlas/Kit/coin", while a name with a slash is loaded as it stands.
  const bool is_address = sprite.find('/') != std::string_view::npos;
  return LoadSprite((is_address ? "" : "SpriteAtlas/Kit/") + std::string(sprite));
}

Image& Turning(Image& image, float seconds_a_turn) {
  // A full turn ends where it began, so with an even speed the restart of the loop does not show.
  image.GetNode().Add<TweenAnimation>().AddAutoplay(
      "Turn", RotateTo(image, -360, seconds_a_turn).Ease(Ease::Linear).Loops(kForever));
  return image;
}

}  // namespace

Node& Panel::Add(Name name, const Place& place, Vec2 usual_size) const {
  Node& node = node_->AddChild(name);
  // Margins win over everything else in the place: its anchor, position and size are then ignored.
  if (place.margins) return node.Stretch(*place.margins);
  return node.Anchored(place.anchor).At(place.at).SetSize(place.SizeOr(usual_size));
}

Panel Panel::Group(Name name, Place place) const { return Add(name, place); }

Panel Panel::Frame(Name name, std::string_view sprite, Place place) const {
  return Picture(name, sprite, place);
}

Panel Panel::Row(Name name, Place place, float spacing) const {
  return Add(name, place).Add<RowLayout>(RowLayout::Options{.spacing = spacing});
}

Panel Panel::Column(Name name, Place place, float spacing) const {
  return Add(name, place)
      .Add<RowLayout>(RowLayout::Options{.axis = RowLayout::Axis::TopToBottom, .spacing = spacing});
}

Panel Panel::Grid(Name name, Place place, int columns, Vec2 cell, Vec2 spacing) const {
  return Add(name, place)
      .Add<GridLayout>(GridLayout::Options{.columns = columns, .cell = cell, .spacing = spacing});
}

ScrollView& Panel::Scroller(Name name, Place place) const {
  Node& viewport = Add(name, place);
  auto& view = viewport.Add<ScrollView>();
  // The content spans the viewport's top edge and hangs from it, so it takes the viewport's width
  // and grows downwards.
  view.SetContent(
      viewport.AddChild("Content").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop));
  return view;
}

ScrollView& Panel::List(Name name, Place place, float spacing) const {
  ScrollView& view = Scroller(name, place);
  view.Content().Add<RowLayout>(RowLayout::Options{
      .axis = RowLayout::Axis::TopToBottom, .spacing = spacing, .padding = kListPadding, .fit = true});
  return view;
}

ScrollView& Panel::GridList(Name name, Place place, int columns, Vec2 cell, Vec2 spacing) const {
  ScrollView& view = Scroller(name, place);
  view.Content().Add<GridLayout>(GridLayout::Options{
      .columns = columns, .cell = cell, .spacing = spacing, .padding = kListPadding, .fit = true});
  return view;
}

Image& Panel::Picture(Name name, std::string_view sprite, Place place) const {
  const Sprite picture = SpriteNamed(sprite);
  // An empty sprite never counts as stretching, even with margins.
  const bool stretches = picture.Border() != Insets() || (picture && place.margins);
  Vec2 usual = picture.Size();
  // With only a width given, the height follows the sprite's shape: 200 by 50 placed at width 100
  // becomes 25 high, and no sprite gives a square. A nine-sliced sprite keeps its own height.
  if (!stretches && place.size.x > 0) usual.y = place.size.x * (picture ? usual.y / usual.x : 1);
  return Add(name, place, usual).Add<Image>(picture).SetPreserveAspect(!stretches);
}

ClipPlayer& Panel::Clip(Name name, std::string_view path, Place place, std::string_view loop) const {
  ClipPlayer& clip = AddClip(*node_, name, path);
  Node& node = clip.GetNode().Anchored(place.anchor).At(place.at);
  // One factor scales both axes, so a clip 400 wide in a place 200 wide is drawn at half size. The
  // place's height has no effect, and a clip without a width is left unscaled to avoid dividing by
  // zero.
  if (place.size.x > 0 && node.Size().x > 0) node.SetScale(place.size.x / node.Size().x);
  return loop.empty() ? clip : clip.LoopOnShow(loop);
}

Image& Panel::Rays(Name name, Place place) const { return Turning(Picture(name, "rays", place), 24); }

Image& Panel::Spinner(Name name, Place place) const { return Turning(Picture(name, "spinner", place), 1.2f); }

ClipPlayer& Panel::Burst(Name name, Place place) const {
  ClipPlayer& burst = Clip(name, "Kit/sparkles", place).PlayOnShow("burst");
  burst.SetActive(false);
  return burst;
}

ClipPlayer& Panel::Twinkle(Name name, Place place) const {
  return Clip(name, "Kit/sparkles", place, "twinkle");
}

Panel Panel::Dim(Name name, float alpha) const {
  return Add(name, Fill()).SetBlocksInput().Add<SolidColor>(kBlack.WithAlpha(alpha));
}

Image& Panel::RedDot(Name name, Place place) const { return Picture(name, "red_dot", place); }

Slider& Panel::ProgressBar(Name name, Place place, Accent accent) const {
  const Panel track = Frame(name, "bar_track", place);
  // The inset is an eighth of the track's height, at most 5: a bar 24 high gets 3.
  const Panel groove = track.Group("Groove", Fill(Insets::All(std::min(5.0f, track->Size().y / 8))));
  auto& slider = track->Add<Slider>();
  slider.SetFill(groove.Picture("Fill", "bar_" + std::string(accent.name)).GetNode());
  return slider;
}

}  // namespace kit
