#include "home/settings/set_layer.h"

#include "config/config.h"
#include "engine/motion/timer.h"
#include "engine/platform/application.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/text/game_text.h"
#include "home/settings/set_item.h"
#include "home/settings/support_mail.h"
#include "services/account/firebase_auth_manager.h"
#include "services/ads/google_ump_manager.h"
#include "services/store/google_pay_manager.h"

using namespace DataConstant;

namespace {

constexpr float kLinkDelay = 0.5f;  // lets the click sound before another program takes over

LayerManagement& Layers() { return LayerManagement::Instance(); }

// Empty when nobody is signed in.
std::string AccountId() {
  return FirebaseAuthManager::Inst().IsSignedIn() ? GameSaveDataManager::Inst().AccountId() : "";
}

}  // namespace

std::array<Ref<SetItem>, 16> SetLayer::Rows() const {
  return {m_pSaveDataItem, m_pSoundItem,           m_pEffectItem,     m_p3CardItem,
          m_pLeftItem,     m_pQuickCollectionItem, m_pAutoHintItem,   m_pIQItem,
          m_pLanguageItem, m_pHowToPlaytem,        m_pPrivacyItem,    m_pTtermsItem,
          m_pSupportItem,  m_pQuitGameItem,        m_pRestoreBuyItem, m_pPrivacySettingsItem};
}

void SetLayer::OnInit() {
  int kind = kSetLayerItem_SaveData;
  for (const Ref<SetItem>& row : Rows()) row->Init(static_cast<SetLayerItem>(kind++));
  OnClick(m_pClose, &VHLayer::LayerDismiss);
  OnClick(m_pCopyBtn, &SetLayer::OnClickCopyBtn);
  OnClick(m_pDeleteAccountBtn, &SetLayer::OnClickDeleteAccountBtn);
  m_pVer->SetText("Ver " + Application::Inst().version);
  m_pScrollRect->SetEnds(ScrollView::Ends::Clamped);
  After(*this, kShowSeconds, [this] { OnShowAnimationComplete(); });
  m_pRestoreBuyItem->SetActive(false);
  m_pPrivacySettingsItem->SetActive(GoogleUMPManager::Inst().IsPrivacyOptionsRequired());
  OnLoginSuccess();
}

void SetLayer::OnShowAnimationComplete() { m_pScrollRect->SetEnds(ScrollView::Ends::Elastic); }

void SetLayer::RegisterEvents() {
  EventManager::Register(VHEventType::LanguageChanged, *this, &SetLayer::LanguageChange);
  EventManager::Register(VHEventType::OnLoginSuccess, *this, &SetLayer::OnLoginSuccess);
  // The player may have signed out on the screen that has just closed.
  EventManager::Register(VHEventType::LayerDismiss, *this, [this](ELayerName) { OnLoginSuccess(); });
  for (const Ref<SetItem>& row : Rows()) {
    row->m_pBackActionDelegate.Add(*this, [this](SetLayerItem kind) { BackActionDelegate(kind); });
  }
}

void SetLayer::UnRegisterEvents() {
  EventManager::UnRegisterAll(*this);
  for (const Ref<SetItem>& row : Rows()) {
    if (row) row->m_pBackActionDelegate.Remove(*this);
  }
}

// The title and the language's name are bound to their keys.
void SetLayer::LanguageChange() {
  for (const Ref<SetItem>& row : Rows()) row->RefreshUi();
}

void SetLayer::OnLoginSuccess() {
  const std::string account = AccountId();
  m_pUIDItem->SetActive(!account.empty());
  m_pUIDText->SetText("ID:" + account);
}

void SetLayer::BackActionDelegate(SetLayerItem kind) {
  AudioManager::Instance().PlaySound(sound::kButton);
  if (FlipSetting(kind)) Rows()[kind - 1]->RefreshUi();
  switch (kind) {
    case kSetLayerItem_3Card: return CardItemAction();
    case kSetLayerItem_SaveData: return Layers().ShowLayer(ELayerName::GameUserLoginLayer);
    case kSetLayerItem_Language: return Layers().ShowLayer(ELayerName::LanguageLayer);
    case kSetLayerItem_QuitGameItem: return Layers().ShowLayer(ELayerName::QuitGameLayer);
    case kSetLayerItem_HowToPlay:
      AudioManager::Instance().PlaySound(sound::kButton);
      return Layers().ShowLayer(ELayerName::HowToPlayLayer);
    case kSetLayerItem_Privacy: return OpenLater(Config::Inst().Text("links.privacy_policy"));
    case kSetLayerItem_Tterms: return OpenLater(Config::Inst().Text("links.terms_of_use"));
    case kSetLayerItem_SupportItem: return OpenLater(SupportMailUrl(AccountId()));
    case kSetLayerItem_RestoreBuyItem: return RestoreItemAction();
    case kSetLayerItem_PrivacySettingsItem: return GoogleUMPManager::Inst().ShowPrivacyOptionsForm();
    default: return;
  }
}

void SetLayer::CardItemAction() {
  const bool draws_three = UserData::Instance().Get3CardSetPattern();
  Layers().ShowTips(GameText::Get(draws_three ? txt::kDraw3NextGame : txt::kDraw1NextGame));
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
}

void SetLayer::OpenLater(std::string url) {
  After(*this, kLinkDelay, [url = std::move(url)] { UrlOpener::Inst().Open(url); });
}

void SetLayer::RestoreItemAction() {
  m_pRestoreLoading->SetActive(true);
  GooglePayManager::Inst().RestorePurchase(*this, [this] { m_pRestoreLoading->SetActive(false); });
}

void SetLayer::OnClickCopyBtn() {
  Clipboard::Inst().SetText(AccountId());
  Layers().ShowTips(GameText::Get(txt::kIdCopied));
}

void SetLayer::OnClickDeleteAccountBtn() {
  Layers().ShowMessageWithOKAndCancel(txt::kSureToDeleteAccount, txt::kDeleteAccount, txt::kDelete,
                                      txt::kDeleteCancel, *this,
                                      [] { Layers().ShowLayer(ELayerName::ConfirmDeleteAccountLayer); });
}
