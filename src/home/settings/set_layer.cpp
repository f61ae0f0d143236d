/*
 * Runs the settings screen: it gives each row its kind, listens to the rows and turns a kind into
 * an action. A touched row raises m_pBackActionDelegate; BackActionDelegate plays the click and
 * picks the handler, which flips a switch, opens another layer, starts a request or opens a link
 * after a short wait. The account block follows AccountId(), which is read again at the start, on
 * sign-in and whenever a layer is dismissed. The order of Rows() ties the rows to their kinds, so
 * the two must change together.
 */
#include "home/settings/set_layer.h"

#include "config/config.h"
#include "engine/assets/asset_folder.h"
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

// A deployment names its own pages by URL; the shipped defaults name the pages that come with the game.
std::string PageUrl(const std::string& setting) {
  // An empty setting comes back empty and a full URL unchanged; any other text is taken as the
  // name of an asset and becomes a file URL. The || binds tighter than the ?:, so both tests lead
  // to the first branch.
  const std::string& address = Config::Inst().Text(setting);
  return address.empty() || IsUrl(address) ? address : FileUrl(AssetFile(address));
}

}  // namespace

// The position decides the kind: OnInit counts up from kSetLayerItem_SaveData, so m_p3CardItem at
// index 3 gets the kind three above it. A row put in the wrong place would run another row's
// action.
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
  // The list is held firm at its ends while the layer comes into view; OnShowAnimationComplete
  // makes it elastic after kShowSeconds.
  m_pScrollRect->SetEnds(ScrollView::Ends::Clamped);
  After(*this, kShowSeconds, [this] { OnShowAnimationComplete(); });
  m_pRestoreBuyItem->SetActive(false);
  m_pPrivacySettingsItem->SetActive(GoogleUMPManager::Inst().IsPrivacyOptionsRequired());
  // The events tell only of later changes, so the first state of the account block is set by hand.
  OnLoginSuccess();
}

void SetLayer::OnShowAnimationComplete() { m_pScrollRect->SetEnds(ScrollView::Ends::Elastic); }

void SetLayer::RegisterEvents() {
  EventManager::Register(VHEventType::LanguageChanged, *this, &SetLayer::LanguageChange);
  EventManager::Register(VHEventType::OnLoginSuccess, *this, &SetLayer::OnLoginSuccess);
  // The player may have signed out on the screen that has just closed.
  EventManager::Register(VHEventType::LayerDismiss, *this, [this](ELayerName) { OnLoginSuccess(); });
  for (const Ref<SetItem>& row : Rows()) {
    // The layer is the key of the subscription: UnRegisterEvents removes it by the same key.
    row->m_pBackActionDelegate.Add(*this, [this](SetLayerItem kind) { BackActionDelegate(kind); });
  }
}

void SetLayer::UnRegisterEvents() {
  EventManager::UnRegisterAll(*this);
  for (const Ref<SetItem>& row : Rows()) {
    // An empty reference is passed over here, while RegisterEvents and OnInit need every row to be
    // set.
    if (row) row->m_pBackActionDelegate.Remove(*this);
  }
}

// The title and the language's name are bound to their keys.
void SetLayer::LanguageChange() {
  for (const Ref<SetItem>& row : Rows()) row->RefreshUi();
}

// Serves sign-out as well as sign-in: with no account the whole block is hidden, and the copy and
// delete buttons inside it go too.
void SetLayer::OnLoginSuccess() {
  const std::string account = AccountId();
  m_pUIDItem->SetActive(!account.empty());
  m_pUIDText->SetText("ID:" + account);
}

void SetLayer::BackActionDelegate(SetLayerItem kind) {
  // Played before the action, so the click is asked for before a flip can change the sound or
  // effect setting.
  AudioManager::Instance().PlaySound(sound::kButton);
  switch (kind) {
    case kSetLayerItem_SaveData: return OnClickSaveDataItemAction();
    case kSetLayerItem_Sound: return SoundItemAction();
    case kSetLayerItem_Effect: return EffectItemAction();
    case kSetLayerItem_3Card: return CardItemAction();
    case kSetLayerItem_Left: return LeftItemAction();
    case kSetLayerItem_QuickCollection: return AutoCollectionItemAction();
    case kSetLayerItem_AutoHint: return AutoHintItemAction();
    case kSetLayerItem_IQ: return IQItemAction();
    case kSetLayerItem_Language: return LanguageItemAction();
    case kSetLayerItem_HowToPlay: return HowToPlayItemAction();
    case kSetLayerItem_Privacy: return PrivacyItemAction();
    case kSetLayerItem_Tterms: return TtermsItemAction();
    case kSetLayerItem_SupportItem: return SupportItemAction();
    case kSetLayerItem_QuitGameItem: return QuitGameItemAction();
    case kSetLayerItem_RestoreBuyItem: return RestoreItemAction();
    case kSetLayerItem_PrivacySettingsItem: return OnClickPrivacyOptionsBtn();
    default: return;
  }
}

void SetLayer::SoundItemAction() { m_pSoundItem->Flip(); }
void SetLayer::EffectItemAction() { m_pEffectItem->Flip(); }
void SetLayer::LeftItemAction() { m_pLeftItem->Flip(); }
void SetLayer::AutoCollectionItemAction() { m_pQuickCollectionItem->Flip(); }
void SetLayer::AutoHintItemAction() { m_pAutoHintItem->Flip(); }
void SetLayer::IQItemAction() { m_pIQItem->Flip(); }

void SetLayer::CardItemAction() {
  m_p3CardItem->Flip();
  // Read after the flip, so the tip speaks of the new choice.
  const bool draws_three = UserData::Instance().Get3CardSetPattern();
  Layers().ShowTips(GameText::Get(draws_three ? txt::kDraw3NextGame : txt::kDraw1NextGame));
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
}

void SetLayer::OnClickSaveDataItemAction() { Layers().ShowLayer(ELayerName::GameUserLoginLayer); }
void SetLayer::LanguageItemAction() { Layers().ShowLayer(ELayerName::LanguageLayer); }
void SetLayer::QuitGameItemAction() { Layers().ShowLayer(ELayerName::QuitGameLayer); }
void SetLayer::OnClickPrivacyOptionsBtn() { GoogleUMPManager::Inst().ShowPrivacyOptionsForm(); }

void SetLayer::HowToPlayItemAction() {
  AudioManager::Instance().PlaySound(sound::kButton);
  UserData::Instance().OwedRules().Show(*this);
}

void SetLayer::PrivacyItemAction() { OpenLater(PageUrl("links.privacy_policy")); }
void SetLayer::TtermsItemAction() { OpenLater(PageUrl("links.terms_of_use")); }

void SetLayer::SupportItemAction() {
  // The letter is put together when the wait is over, so it carries the account of that moment.
  // The page links differ: PageUrl has run before their wait begins.
  After(*this, kLinkDelay, [this] { SendEmail(); });
}

void SetLayer::SendEmail() { OpenLink(SupportMailUrl(AccountId())); }

void SetLayer::OpenLater(std::string url) {
  // The callback runs long after this call has returned, so it must own the text; a reference to
  // url would dangle.
  After(*this, kLinkDelay, [this, url = std::move(url)] { OpenLink(url); });
}

void SetLayer::OpenLink(const std::string& url) {
  // The last argument is the failure path. It captures nothing, since Layers() reaches the shared
  // instance.
  UrlOpener::Inst().Open(url, *this, [] { Layers().ShowTips(GameText::Get(txt::kLinkCannotOpen)); });
}

void SetLayer::RestoreItemAction() {
  // Shown before the request goes out, so that even an answer that came at once would find it on
  // and RestoreAction would hide it last.
  m_pRestoreLoading->SetActive(true);
  GooglePayManager::Inst().RestorePurchase(*this, [this] { RestoreAction(); });
}

void SetLayer::RestoreAction() { m_pRestoreLoading->SetActive(false); }

void SetLayer::OnClickCopyBtn() {
  // The button sits in the block that OnLoginSuccess hides without an account.
  Clipboard::Inst().SetText(AccountId());
  Layers().ShowTips(GameText::Get(txt::kIdCopied));
}

void SetLayer::OnClickDeleteAccountBtn() {
  // Nothing is deleted here. The first consent leads to OnConfirmDeleteCall, which opens a second
  // layer to confirm; being static, it needs no SetLayer.
  Layers().ShowMessageWithOKAndCancel(txt::kSureToDeleteAccount, txt::kDeleteAccount, txt::kDelete,
                                      txt::kDeleteCancel, *this, OnConfirmDeleteCall);
}

void SetLayer::OnConfirmDeleteCall() { Layers().ShowLayer(ELayerName::ConfirmDeleteAccountLayer); }
