#pragma once

#include <string>

#include "engine/ui/button.h"

class Text;

// One line of typed text. A tap gives it the keyboard, and a tap elsewhere takes that away.
class TextField : public Selectable {
 public:
  // `label` shows the text, centred; `placeholder` shows while there is neither text nor focus.
  void SetParts(Text& label, Node& caret, Ref<Node> placeholder = {});

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetFocused(bool focused);
  bool IsFocused() const { return focused_; }

  int max_characters = 24;
  Signal<const std::string&> on_changed;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const PointerEvent&) override { SetFocused(IsInteractable()); }

  void Append(const std::string& typed);
  void EraseLast();
  void Show();

  std::string text_;
  Ref<Text> label_;
  Ref<Node> caret_;
  Ref<Node> placeholder_;
  bool focused_ = false;
  int blink_steps_ = 0;
};
