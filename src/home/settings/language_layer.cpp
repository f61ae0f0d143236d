/*
 * Lets the player choose a language from a list of rows. The layer subscribes to a row before
 * calling its Init, because the row of the stored language reports itself from within Init, and
 * that is how the layer learns its first SelectItem. Taps take the same path.
 */
#include "home/settings/language_layer.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/text/game_text.h"

void LanguageItem::Init(DataConstant::VHCountryNum language) {
  m_eVHCountryNum = language;
  HiddenSelet();
  if (language == UserData::Instance().GetVHCountryNum()) ItemAction();
  m_pText_Language->SetText(GameText::GetStringCfgOfKey(txt::kLanguageName, language));
  GetNode().Get<Button>()->on_click.Add(*this, [this] { ItemAction(); });
}

void LanguageItem::ItemAction() {
  ShowSelet();
  m_pItemActionDelegate.Emit(*this);
}

void LanguageItem::ShowSelet() { m_pSelet->SetActive(true); }
void LanguageItem::HiddenSelet() { m_pSelet->SetActive(false); }

void LanguageLayer::OnInit() {
  InitItem();
  OnClick(m_pClose, &VHLayer::LayerDismiss);
}

void LanguageLayer::InitItem() {
  // Rows carry no language of their own and are numbered upwards from English, so their order must
  // match the enum.
  int language = DataConstant::kVHCountryNum_En;
  for (const Ref<LanguageItem>& row : m_pAllItems) {
    row->m_pItemActionDelegate.Add(*this, [this](LanguageItem& tapped) { ItemAction(tapped); });
    row->Init(static_cast<DataConstant::VHCountryNum>(language++));
  }
}

void LanguageLayer::ItemAction(LanguageItem& row) {
  // Without this, a second tap on the chosen row would clear its own mark below.
  if (SelectItem.Get() == &row) return;
  UserData::Instance().SetVHCountryNum(row.m_eVHCountryNum);
  if (SelectItem) SelectItem->HiddenSelet();
  SelectItem = row;
  EventManager::Dispatch(VHEventType::LanguageChanged);
}
