/*
 * Edits UTF-8 text from input signals while focused. Append and EraseLast build a new string for
 * SetText, which ignores an equal one, updates the nodes through Show and then tells the
 * listeners. Show also restarts the blinking, so the caret is visible right after a change.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace {

constexpr int kStepsPerBlink = 30;
constexpr float kCaretGap = 3;

// UTF-8 bytes of the form 10xxxxxx continue a character; a two-byte letter counts once, by its
// first byte.
bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// Without the cast, bytes from 0x80 up would be negative where char is signed and count as control
// characters.
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

}  // namespace

void TextField::SetParts(Text& label, Node& caret, Ref<Node> placeholder) {
  label_ = label;
  caret_ = caret;
  placeholder_ = std::move(placeholder);
  Show();
}

void TextField::OnEnable() {
  Input& input = Input::Inst();
  // Drops the focus even for a press on this field, so OnPointerDown has to come after this signal
  // to give it back.
  input.on_press.Add(*this, [this](const PointerEvent&) { SetFocused(false); });
  input.on_text.Add(*this, [this](const std::string& typed) { Append(typed); });
  input.on_backspace.Add(*this, [this] { EraseLast(); });
}

void TextField::OnDisable() {
  Input& input = Input::Inst();
  input.on_press.Remove(*this);
  input.on_text.Remove(*this);
  input.on_backspace.Remove(*this);
  SetFocused(false);
}

void TextField::Update() {
  // Counts 1 to 29 show the caret, 30 to 59 hide it.
  if (focused_ && caret_) caret_->SetActive(++blink_steps_ / kStepsPerBlink % 2 == 0);
}

void TextField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  // Listeners get a copy, which stays intact if one of them calls SetText.
  on_changed.Emit(std::string(text_));
}

void TextField::SetFocused(bool focused) {
  focused_ = focused;
  Show();
}

void TextField::Append(const std::string& typed) {
  if (!focused_) return;
  std::string text = text_;
  auto characters = std::count_if(text.begin(), text.end(), BeginsCharacter);
  for (const char byte : typed) {
    if (IsControl(byte)) continue;
    // Stopping altogether also leaves out the continuation bytes of the character that does not
    // fit.
    if (BeginsCharacter(byte) && ++characters > max_characters) break;
    text += byte;
  }
  SetText(std::move(text));
}

void TextField::EraseLast() {
  if (!focused_) return;
  const auto last = std::find_if(text_.rbegin(), text_.rend(), BeginsCharacter);
  // base() lies one past the byte found, so base() - 1 is that first byte, and the whole last
  // character goes.
  if (last != text_.rend()) SetText({text_.begin(), last.base() - 1});
}

void TextField::Show() {
  blink_steps_ = 0;
  if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
  if (!label_ || !caret_) return;
  label_->SetText(text_);
  caret_->SetActive(focused_);
  // The label is centred, so its text ends half its width to the right of its position.
  const float text_end = text_.empty() ? 0 : label_->ShownSize().x / 2 + kCaretGap;
  caret_->SetLocalPosition(label_->GetNode().LocalPosition() + Vec2(text_end, 0));
}
