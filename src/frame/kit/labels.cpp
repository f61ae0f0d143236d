/*
 * Builds the text widgets of a panel and formats the numbers that counters show. Except for a
 * plain label, a widget is a box named after the label plus "Box", with the label inside it under
 * the plain name. The caller gets the label back and goes through its parent to reach the rest.
 * Two components adjust the geometry in LateUpdate, once the words are known: one moves an icon up
 * to them, the other widens a box around them. BoxOf and IconOf rely on this nesting and on the
 * child name "Icon".
 */
#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/kit/panel.h"
#include "frame/text/ui_localization.h"

namespace kit {
namespace {

constexpr float kLineHeight = 1.5f;  // of the font size
constexpr float kSideMargin = 24;

// Keeps its node just left of the words, however long they are.
class BesideText : public Component {
 public:
  explicit BesideText(Text& text) : text_(text) {}

 private:
  void LateUpdate() override {
    constexpr float kGap = 6;
    const Node& label = text_->GetNode();
    // The spare width is split by the alignment. With a fraction of 0.5, a label 200 wide that
    // shows 120 of words has 80 spare, so the words begin 40 from its left edge. The node must
    // share the label's parent, since both positions are in that parent's space.
    const float spare = label.Size().x - text_->ShownSize().x;
    const float words_begin = label.LocalRect().min.x + spare * FractionOf(text_->Style().align);
    GetNode().SetLocalPosition(label.LocalPosition() + Vec2(words_begin - kGap - GetNode().Size().x / 2, 0));
  }

  Ref<Text> text_;
};

// Widens its node within bounds to hold the words of a label inside it at their full size.
class FitsWords : public Component {
 public:
  FitsWords(Text& text, float margins, float narrowest, float widest)
      : text_(text), margins_(margins), narrowest_(narrowest), widest_(widest) {}

 private:
  void LateUpdate() override {
    // Measures again only when the words or the font have changed. The font counts too, because
    // the same words have another width in another font.
    if (!text_ || (text_->GetText() == measured_ && text_->GetFont() == font_)) return;
    measured_ = text_->GetText();
    font_ = text_->GetFont();
    // With a ribbon's margins of 184 and bounds of 530 and 700, words 400 wide give 584, while
    // words 600 wide stop at 700. std::clamp needs narrowest_ to be no greater than widest_, so
    // whoever adds this component must keep them in that order.
    const float width = std::clamp(text_->PreferredWidth() + margins_, narrowest_, widest_);
    if (width != GetNode().Size().x) GetNode().Sized(width, GetNode().Size().y);
  }

  Ref<Text> text_;
  float margins_, narrowest_, widest_;
  std::string measured_;
  std::shared_ptr<const Font> font_;
};

std::string BoxName(const std::string& name) { return name + "Box"; }

// Settles the missing sides before the place reaches Frame, which would otherwise fill them from
// the sprite's own size.
Place WithSize(Place place, Vec2 usual) {
  place.size = place.SizeOr(usual);
  return place;
}

}  // namespace

Text& Panel::Label(Name name, const Words& words, const Style& style, Place place) const {
  const float parent_width = node_->Size().x;
  // In a parent 600 wide the usual width is 552. The lower bound of 0 matters for parents narrower
  // than both margins, such as one not sized yet.
  Node& node = Add(name, place, {std::max(parent_width - 2 * kSideMargin, 0.0f), style.size * kLineHeight});
  auto& text = node.Add<Text>(words.plain, style);
  // Plain words too need the language's font.
  node.Add<UILocalization>(words.key);
  return text;
}

Text& Panel::Ribbon(Name name, const Words& words, Accent accent, Place place, float widest) const {
  // Keeps a long title clear of the band's trim, as a short one is.
  constexpr float kEnds = 92;
  const Panel ribbon =
      Frame(BoxName(name), "ribbon_" + std::string(accent.name), WithSize(place, {530, 118}));
  Text& title =
      ribbon.Label(name, words, kLight.Sized(44).Outlined(accent.outline), Fill({kEnds, 15, kEnds, 41}));
  const float usual = ribbon->Size().x;
  // The margins equal the title's two side insets, so the title itself gets exactly the width its
  // words ask for. The default `widest` of 0 leaves the ribbon at its usual width.
  if (widest > usual) ribbon->Add<FitsWords>(title, 2 * kEnds, usual, widest);
  return title;
}

Text& Panel::Pill(Name name, std::string_view icon, Place place, const Words& words) const {
  const Panel pill = Frame(BoxName(name), "pill", WithSize(place, {200, 56}));
  const float height = pill->Size().y;
  // All the parts scale with the height. A pill 56 high gets an icon about 73 square, centred 20
  // from the left edge, so it juts out by some 16 there. The words start at 56, clear of it.
  pill.Picture("Icon", icon, Left(height * 0.36f, 0, height * 1.3f, height * 1.3f));
  return pill.Label(name, words, kLight.Sized(std::max(height * 0.56f, 20.0f)).OneLine(),
                    Fill({height, 0, height * 0.3f, 0}));
}

Text& Panel::Countdown(Name name, Place place) const {
  return Pill(name, "clock", WithSize(place, {210, 48}));
}

Text& Panel::Bubble(Name name, const Words& words, Place place) const {
  const Panel bubble = Frame(BoxName(name), "bubble", WithSize(place, {360, 130}));
  bubble.Picture("Tail", "bubble_tail", Bottom(0, 1.5f));
  return bubble.Label(name, words, kBody.Sized(26), Fill({22, 10, 22, 18}));
}

// Round for one figure, and as long as five need: it grows to the left, over what it sits on.
Text& Panel::Badge(Name name, Place place) const {
  constexpr float kMargins = 18, kLongest = 2.4f;
  const Panel badge = Frame(BoxName(name), "badge", place);
  Text& count = badge.Label(name, {}, kLight.Sized(24).OneLine(), Fill({0, 0, 0, 3}));
  // Read before the pivot moves, as both values describe the centred badge. A badge 40 wide at x =
  // -10 has its right edge at 10. With the pivot put there, widening to 70 moves only the left
  // edge, from -30 to -60.
  const Vec2 usual = badge->Size(), at = badge->AnchoredPosition();
  badge->SetPivot({1, 0.5f}).At(at.x + usual.x / 2, at.y);
  badge->Add<FitsWords>(count, kMargins, usual.x, usual.y * kLongest);
  return count;
}

Text& Panel::IconLabel(Name name, std::string_view icon, const Words& words, const Style& style,
                       Place place) const {
  const float side = style.size * kLineHeight;
  const Panel box = Add(BoxName(name), place, {240, side});
  // The label comes first because the icon's component needs it. Its left inset keeps room for the
  // icon and the gap even when the words start at the label's very edge.
  Text& label = box.Label(name, words, style, Fill({side + 6, 0, 0, 0}));
  box.Picture("Icon", icon, {0, 0, side, side}).GetNode().Add<BesideText>(label);
  return label;
}

Text& Panel::Reward(Name name, std::string_view icon, const Words& amount, Place place) const {
  // Only the width sets the proportions. At 140 the picture is about 118 square and the amount
  // about 36 high, in a label 168 wide that reaches past both sides of the box.
  const float side = place.SizeOr({140, 0}).x;
  const Panel box = Add(BoxName(name), place, {side, side});
  box.Picture("Icon", icon, Top(0, -side * 0.4f, side * 0.84f, side * 0.84f));
  const Style style = kAmount.Sized(std::clamp(side * 0.26f, 24.0f, 64.0f)).OneLine();
  return box.Label(name, amount, style, Bottom(0, style.size * 0.4f, side * 1.2f));
}

Text& LabelOf(Panel widget) { return *Ref(widget->GetInChildren<Text>()); }

Image& IconOf(Panel widget) {
  // A label made by the kit holds no icon, so the search starts from its box; from any other
  // widget it starts at the widget itself. Either way a node named "Icon" with an Image must lie
  // below.
  const Node& box = widget->Get<Text>() ? *widget->Parent() : widget.GetNode();
  return *Ref(Ref(box.FindDeep("Icon"))->Get<Image>());
}

// For a plain label this is the panel it was put on, not a box of its own.
Node& BoxOf(const Text& label) { return *label.GetNode().Parent(); }

namespace {

std::string Whole(long long count, bool with_thousands) {
  std::string digits = std::to_string(count);
  if (!with_thousands) return digits;
  // Works from the right, so an insertion never shifts the places still to come: 1234567 becomes
  // 1234,567 and then 1,234,567. The check for '-' keeps -123456 from turning into -,123,456.
  for (auto at = std::ssize(digits) - 3; at > 0 && digits[at - 1] != '-'; at -= 3) digits.insert(at, ",");
  return digits;
}

std::string CutDown(long long count) {
  constexpr struct {
    long long unit;
    char letter;
  } kUnits[] = {{1'000'000'000'000, 'T'}, {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
  // The units must run from the largest down, as the first that fits is taken. Counts under 1000,
  // negative ones included, fit none and stay whole.
  for (const auto [unit, letter] : kUnits) {
    if (count < unit) continue;
    // Integer division drops the rest instead of rounding: 2,190,000,000 gives 2.1B, 12,900 gives
    // 12K and 1,050 gives 1K. Taking the remainder before multiplying by 10 keeps the product
    // small enough for any count.
    const long long whole = count / unit, tenth = count % unit * 10 / unit;
    if (whole >= 10 || tenth == 0) return std::to_string(whole) + letter;
    return std::to_string(whole) + "." + std::to_string(tenth) + letter;
  }
  return std::to_string(count);
}

}  // namespace

void SetCount(Text& counter, long long count, bool with_thousands) {
  counter.SetText(Whole(count, with_thousands));
  // The whole number has to be set first, since the overflow test is about the text now in the
  // label.
  if (counter.Overflows()) counter.SetText(CutDown(count));
}

std::string CountText(long long count, bool with_thousands) {
  constexpr long long kWholeUpTo = 99'999;
  // 99,999 stays whole and 100,000 becomes 100K.
  return count <= kWholeUpTo ? Whole(count, with_thousands) : CutDown(count);
}

// Relies on the UILocalization that Panel::Label puts on every label it makes.
void SetKey(const Text& label, int key) { label.GetNode().Get<UILocalization>()->ResetKey(key); }

}  // namespace kit
