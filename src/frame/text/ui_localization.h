#pragma once

#include <memory>

#include "engine/scene/component.h"

struct Font;
class Text;

// Keeps the Text of its node in the current language: its font, and its words too unless the key is 0.
// A shown label follows a change of language at once, and a hidden one when it shows again.
class UILocalization : public Component {
 public:
  explicit UILocalization(int key = 0) : m_nKeyId(key) {}

  virtual void RefreshText();
  virtual void LanguageChange();
  void ResetKey(int key);
  void SetLocalFont(const std::shared_ptr<const Font>& font);

  int m_nKeyId;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Text* FindText();

  Ref<Text> pText;
};
