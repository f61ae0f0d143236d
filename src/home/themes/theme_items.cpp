/*
 * Turns a click on a list row into a preview and, for an owned item, into the player's choice.
 * SetItemData binds a row to an id; from then on the toggle drives it through
 * OnItemToggleValueChanged to OnSelected, where an override adds its kind's events to those of the
 * base. After a purchase Unlock plays the padlock clip, and FinishUnlock repeats the selection
 * with the item now owned.
 */
#include "home/themes/theme_items.h"

#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frame/events/event_manager.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kRingSeconds = 0.5f;

ThemeLayerManager& Themes() { return ThemeLayerManager::Inst(); }

}  // namespace

// The enum value is the index, so the paths must keep the order of EThemeType, and a new kind
// needs an entry here.
const char* ThemeItemBase::TemplateOf(EThemeType kind) {
  static constexpr const char* kPaths[] = {
      "Prefabs/Components/Theme/GameBgItem", "Prefabs/Components/Theme/CardFgItem",
      "Prefabs/Components/Theme/CardBgItem", "Prefabs/Components/Theme/GameSceneEffItem",
      "Prefabs/Components/Theme/CardClickEffItem"};
  return kPaths[static_cast<int>(kind)];
}

void ThemeItemBase::RegisterEvents() {
  m_pItemToggle->on_changed.Add(*this, [this](bool on) { OnItemToggleValueChanged(on); });
}

void ThemeItemBase::UnRegisterEvents() { m_pItemToggle->on_changed.Remove(*this); }

void ThemeItemBase::OnDisable() {
  // Unregistering comes first, so that switching the toggle off here does not reach
  // OnItemToggleValueChanged.
  UnRegisterEvents();
  m_pItemToggle->SetOn(false);
  ShowSelectedTag(false);
}

void ThemeItemBase::SetItemData(int id) {
  nId = id;
  pConfig = ThemeCfg::GetThemeCommonCfgByTypeAndId(kind_, id);
  GetNode().SetName(pConfig->iconName);
  Themes().SetThemeItemImage(*m_pItemIcon, pConfig->iconName, pConfig->GetIconSpriteAtlas());
  RefreshUI();
}

void ThemeItemBase::RefreshUI() {
  bIsUnlocked = pConfig->eObtainType == EThemeObtainType::Free ||
                Themes().CheckThemeItemIsUnlockedByTypeAndId(kind_, nId);
  RefreshUnlockedState(bIsUnlocked);
}

void ThemeItemBase::RefreshUnlockedState(bool owned) {
  m_pLockSpine->SetActive(false);
  m_pLockNormal->SetActive(!owned);
  m_pPriceRoot->SetActive(!owned);
  m_pItemIcon->SetColor(owned ? kWhite : kLockedTint);
  if (!owned) SetPrice();
}

void ThemeItemBase::SetPrice() {
  // RefreshUnlockedState has just shown the price of a locked item. This narrows it to items for
  // sale, so an Activity item keeps its padlock but shows no price.
  m_pPriceRoot->SetActive(pConfig->eObtainType == EThemeObtainType::Buy);
  m_pPriceText->SetText(std::to_string(pConfig->price));
}

void ThemeItemBase::OnItemToggleValueChanged(bool on) {
  // Completes a pending unlock before the new state is handled; the last line then overrides the
  // ring that FinishUnlock has shown.
  FinishUnlock();
  if (on) OnSelected();
  ShowSelectedTag(on && bIsUnlocked);
}

void ThemeItemBase::ShowSelectedTag(bool shown) {
  // An earlier fill that still runs would go on writing to the ring.
  ring_fill_.Kill();
  m_pSelectedTag->SetFillAmount(0).SetActive(shown);
  if (!shown) return;
  ring_fill_ =
      ValueTo(*this, 0, 1, kRingSeconds, [this](float fill) { m_pSelectedTag->SetFillAmount(fill); });
}

void ThemeItemBase::Unlock() {
  unlocking_ = true;
  m_pLockNormal->SetActive(false);
  m_pLockSpine->SetActive(true);
  m_pLockSpine->Play("unlock").Then(*this, [this] { FinishUnlock(); });
}

void ThemeItemBase::FinishUnlock() {
  // Both the end of the clip and an early cut arrive here. Clearing the flag on entry makes a
  // later call do nothing.
  if (!std::exchange(unlocking_, false)) return;
  // Rereads ownership, which the purchase has changed, so that OnSelected finds bIsUnlocked true
  // and applies the item.
  RefreshUI();
  OnSelected();
  ShowSelectedTag(true);
}

void ThemeItemBase::OnSelected() {
  // Goes out before the preview events of the overrides, so ThemeLayer already holds this row when
  // the offer changes.
  EventManager::Dispatch(VHEventType::ThemeItemSelected, *this);
  if (bIsUnlocked) Themes().SetThemeItemSelected(kind_, nId);
}

void ThemeGameBgItem::RefreshUI() {
  ThemeItemBase::RefreshUI();
  m_pRedDot->SetActive(Themes().GetGameBgCanShowRed(eId()));
}

void ThemeGameBgItem::OnSelected() {
  ThemeItemBase::OnSelected();
  if (bIsUnlocked) EventManager::Dispatch(VHEventType::ThemeGameBgChanged, eId());
  EventManager::Dispatch(VHEventType::ThemeGameBgPreview, eId(), bIsUnlocked);
  Themes().ClickGameBgItem(eId());
  m_pRedDot->SetActive(false);
}

void ThemeCardFgItem::OnSelected() {
  ThemeItemBase::OnSelected();
  if (bIsUnlocked) {
    // The cards on an open table redraw from the new atlas, even if this screen has gone by then.
    AssetHandle<Atlas>& faces = Themes().m_pCardSuitFgHandle;
    AssetHandle<Atlas> old_faces = faces;
    // The new atlas is requested before the old handle is released. A face whose eType is 3 loads
    // SpriteAtlas/CardSuit_3.
    faces = LoadAssetAsync<Atlas>(ThemeCfg::GetThemeCardFgCfgOfId(eId()).GetCardSuitSpriteAtlas());
    old_faces.Release();
    faces.OnComplete(Themes(), [id = eId()] { EventManager::Dispatch(VHEventType::ThemeCardFgChanged, id); });
  }
  EventManager::Dispatch(VHEventType::ThemeCardFgPreview, eId(), bIsUnlocked);
}

void ThemeCardBgItem::OnSelected() {
  ThemeItemBase::OnSelected();
  if (bIsUnlocked) EventManager::Dispatch(VHEventType::ThemeCardBgChanged, eId());
  EventManager::Dispatch(VHEventType::ThemeCardBgPreview, eId(), bIsUnlocked);
}

void ThemeSceneEffect::OnSelected() {
  ThemeItemBase::OnSelected();
  if (bIsUnlocked) EventManager::Dispatch(VHEventType::ThemeGameBgEffChanged, eId());
  EventManager::Dispatch(VHEventType::ThemeGameBgEffPreview, eId(), bIsUnlocked);
}

void ThemeCardClickEffect::OnSelected() {
  ThemeItemBase::OnSelected();
  if (bIsUnlocked) EventManager::Dispatch(VHEventType::ThemeCardClickEffChanged, eId());
  EventManager::Dispatch(VHEventType::ThemeCardClickEffPreview, eId(), bIsUnlocked);
}

void ThemeTypeToggleItem::OnEnable() {
  pToggle = GetNode().Get<Toggle>();
  pToggle->on_changed.Add(*this, [this](bool on) {
    // The tab that is switched off stays silent, so a change of tabs is announced once.
    if (on) EventManager::Dispatch(VHEventType::ThemeTypeChanged, eThemeType);
  });
}

void ThemeTypeToggleItem::OnDisable() { pToggle->on_changed.Remove(*this); }
