#pragma once

#include <memory>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "home/themes/theme_config.h"

class ClipPlayer;
class Image;
class Text;
class Toggle;

// An entry of the theme screen's list. Choosing it previews its item, and applies one that is owned.
class ThemeItemBase : public Component {
 public:
  static const char* TemplateOf(EThemeType kind);

  void SetItemData(int id);
  // Opens the padlock of an item that was just bought, and then applies it.
  void Unlock();
  // Cuts a running Unlock short, so that what was paid for is applied whatever comes next.
  void FinishUnlock();

  Ref<Toggle> m_pItemToggle;
  Ref<Image> m_pItemIcon;
  Ref<ClipPlayer> m_pLockSpine;
  Ref<Node> m_pLockNormal;
  Ref<Node> m_pPriceRoot;
  Ref<Text> m_pPriceText;
  Ref<Image> m_pSelectedTag;
  int nId = 0;

 protected:
  explicit ThemeItemBase(EThemeType kind) : kind_(kind) {}

  // An override adds the events of its kind.
  virtual void OnSelected();
  virtual void RefreshUI();

  bool bIsUnlocked = false;

 private:
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override;
  void RegisterEvents();
  void UnRegisterEvents();
  void OnItemToggleValueChanged(bool on);
  void RefreshUnlockedState(bool owned);
  void SetPrice();
  void ShowSelectedTag(bool shown);

  EThemeType kind_;
  std::unique_ptr<ThemeConfigDataBase> pConfig;
  bool unlocking_ = false;
  Tween ring_fill_;
};

template <EThemeType kKind, class Id>
class ThemeItem : public ThemeItemBase {
 public:
  ThemeItem() : ThemeItemBase(kKind) {}

 protected:
  Id eId() const { return Id{nId}; }
};

class ThemeGameBgItem : public ThemeItem<EThemeType::GameBG, EThemeGameBG> {
 public:
  Ref<Node> m_pRedDot;

 private:
  void OnSelected() override;
  void RefreshUI() override;
};

class ThemeCardFgItem : public ThemeItem<EThemeType::CardFG, EThemeCardFG> {
  void OnSelected() override;
};

class ThemeCardBgItem : public ThemeItem<EThemeType::CardBG, EThemeCardBG> {
  void OnSelected() override;
};

class ThemeSceneEffect : public ThemeItem<EThemeType::GameBGEffect, EThemeGameBgEffect> {
  void OnSelected() override;
};

class ThemeCardClickEffect : public ThemeItem<EThemeType::CardClickEffect, EThemeCardClickEffect> {
  void OnSelected() override;
};

// A tab of the theme screen.
class ThemeTypeToggleItem : public Component {
 public:
  explicit ThemeTypeToggleItem(EThemeType kind) : eThemeType(kind) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  EThemeType eThemeType;
  Ref<Toggle> pToggle;
};
