/*
 * Looks up words by key and a font by the text, and sets both on the node's Text. Enabling runs
 * LanguageChange once and then registers it for the event, so a change missed while disabled is
 * made up for on the next enable. Disabling ends the registration.
 */
#include "frame/text/ui_localization.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/text/font_manager.h"
#include "frame/text/game_text.h"

void UILocalization::RefreshText() {
  // Key 0 leaves the words already on the label alone, while LanguageChange still sets their font.
  if (m_nKeyId != 0 && FindText()) pText->SetText(GameText::Get(m_nKeyId));
}

void UILocalization::LanguageChange() {
  if (!FindText()) return;
  FontManager::Instance().GetFontFor(pText->GetText(), *this,
                                     [this](const FontPtr& font) { SetLocalFont(font); });
  RefreshText();
}

void UILocalization::ResetKey(int key) {
  m_nKeyId = key;
  RefreshText();
}

void UILocalization::SetLocalFont(const FontPtr& font) {
  if (FindText()) pText->SetFont(font);
}

void UILocalization::Awake() { RefreshText(); }

void UILocalization::OnEnable() {
  LanguageChange();
  EventManager::Register(VHEventType::LanguageChanged, *this, &UILocalization::LanguageChange);
}

void UILocalization::OnDisable() { EventManager::UnRegister(VHEventType::LanguageChanged, *this); }

// On demand, because a layout may set the key of a label that has not woken yet.
Text* UILocalization::FindText() {
  if (!pText) pText = GetNode().Get<Text>();
  return pText.Get();
}
