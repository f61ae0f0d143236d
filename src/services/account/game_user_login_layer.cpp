/*
 * Drives the account screen as a small state machine: Enter sets the state and RefreshUI shows
 * that state's row of kLooks. A provider button goes through BeginSignIn to FirebaseAuthManager,
 * whose answer comes back as an event and moves the screen to success or failure. After a success,
 * or on the sync button, the cloud copy is read and compared with the device's, which may open the
 * conflict screen. waiting_ spans both kinds of wait, and clearing it is how the close button
 * makes a late cloud answer do nothing.
 */
#include "services/account/game_user_login_layer.h"

#include "engine/ui/button.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/events/event_manager.h"
#include "frame/kit/panel.h"
#include "frame/layers/layer_management.h"
#include "frame/text/game_text.h"
#include "services/account/firebase_auth_manager.h"
#include "services/provider.h"
#include "services/reachability.h"

namespace {

using Layer = GameUserLoginLayer;
using enum Layer::ELoginState;

struct StateLook {
  Layer::ELoginState state;
  int title;
  int words;
  Ref<Node> Layer::*panel;
  Ref<Node> Layer::*tag = nullptr;  // the results have one
};

// Each state needs a row here: one without it would have no panel to show and would keep the
// previous title and words. The tag also picks the group, so Exit, having one, appears among the
// results.
constexpr StateLook kLooks[] = {
    {LoginBefore, txt::kSaveData, txt::kSignInToSave, &Layer::m_pLoginBeforeRoot},
    {LoginSuccess, txt::kSuccess, txt::kConnectionSuccessful, &Layer::m_pLoginSuccessRoot,
     &Layer::m_pSuccessTag},
    {LoginFail, txt::kFailed, txt::kConnectionFailed, &Layer::m_pLoginFailRoot, &Layer::m_pFailTag},
    {LoginNoNetwork, txt::kConnectionLost, txt::kNoInternet, &Layer::m_pLoginNoNetworkRoot,
     &Layer::m_pNoNetworkTag},
    {Logined, txt::kSaveData, txt::kSyncYourProgress, &Layer::m_pLoginedRoot},
    {Exit, txt::kAreYouSure, txt::kSureToSignOut, &Layer::m_pExitRoot, &Layer::m_pExitTag},
};

void ShowTip(int key) { LayerManagement::Instance().ShowTips(GameText::Get(key)); }

void ShowLoadingFace(const Button& button, bool loading) {
  // Both children must exist under these names, which WithTwoFaces in the layouts gives them.
  button.GetNode().Find("root")->SetActive(!loading);
  button.GetNode().Find("loading")->SetActive(loading);
}

void ReportUpload(bool uploaded) { ShowTip(uploaded ? txt::kSyncSuccessful : txt::kCheckNetwork); }

// Gives whether the two copies differ, which the player must then settle. With no copy in the cloud, there is
// nothing to choose: the device's goes up.
bool AskAboutDifferences(bool was_read) {
  GameSaveDataManager& cloud = GameSaveDataManager::Inst();
  if (was_read && !cloud.HasRemoteDocument()) {
    cloud.UseCurLocalData(cloud, ReportUpload);
    return false;
  }
  // A failed read reaches this line with was_read false, so the comparison is skipped and the tip
  // is about the network. A good read of an equal copy gives kNoDataToSync.
  if (!was_read || cloud.IsLocalAndRemoteIsSame()) {
    ShowTip(was_read ? txt::kNoDataToSync : txt::kCheckNetwork);
    return false;
  }
  LayerManagement::Instance().ShowLayer(ELayerName::GameUserDataUpdateLayer);
  return true;
}

}  // namespace

void GameUserLoginLayer::OnShow() {
  m_eLoginState = FirebaseAuthManager::Inst().IsSignedIn() ? Logined : LoginBefore;
  RefreshUI();
}

void GameUserLoginLayer::RegisterEvents() {
  const auto unless_locked = [this](const Ref<Button>& button, void (Layer::*handler)()) {
    OnClick(button, [this, handler] {
      if (!m_bLock && !waiting_) (this->*handler)();
    });
  };
  // Close and continue are registered without the guard: the first must work during a wait, and
  // the second does its own check because the close button calls it too.
  OnClick(m_pCloseBtn, &Layer::OnClickCloseBtn);
  OnClick(m_pSuccessContinueBtn, &Layer::OnClickSuccessContinueBtn);
  unless_locked(m_pGoogleBtn, &Layer::OnClickGoogleBtn);
  unless_locked(m_pFacebookBtn, &Layer::OnClickFacebookBtn);
  unless_locked(m_pAppleBtn, &Layer::OnClickAppleBtn);
  unless_locked(m_pLoginRetryBtn, &Layer::OnClickRetryBtn);
  unless_locked(m_pNoNetworkContinueBtn, &Layer::OnClickNoNetworkContinueBtn);
  unless_locked(m_pUpdateDataBtn, &Layer::OnClickUpdateDataBtn);
  unless_locked(m_pGoogleExitBtn, &Layer::OnClickGoogleExitBtn);
  unless_locked(m_pFBExitBtn, &Layer::OnClickFBExitBtn);
  unless_locked(m_pAppleExitBtn, &Layer::OnClickAppleExitBtn);
  unless_locked(m_pConfirmExitBtn, &Layer::OnClickConfirmExitBtn);
  EventManager::Register(VHEventType::OnLoginSuccess, *this, [this] { Enter(LoginSuccess); });
  EventManager::Register(VHEventType::OnLoginFailed, *this, [this] { Enter(LoginFail); });
  // A cancelled sign-in is shown as a failed one, with the same retry button.
  EventManager::Register(VHEventType::OnLoginCanceled, *this, [this] { Enter(LoginFail); });
}

void GameUserLoginLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void GameUserLoginLayer::Enter(ELoginState state) {
  waiting_ = false;
  m_eLoginState = state;
  m_pLoadingObj->SetActive(false);
  RefreshUI();
}

void GameUserLoginLayer::RefreshUI() {
  for (const StateLook& look : kLooks) {
    const bool is_current = look.state == m_eLoginState;
    (this->*look.panel)->SetActive(is_current);
    if (look.tag) (this->*look.tag)->SetActive(is_current);
    // Rows that are not current still had to be hidden above, so the skip comes only here.
    if (!is_current) continue;
    m_pLoginRoot->SetActive(!look.tag);
    m_pLoginResultRoot->SetActive(look.tag != nullptr);
    kit::SetKey(*m_pTitleText, look.title);
    kit::SetKey(look.tag ? *m_pLoginResultDexText : *m_pStateDesText, look.words);
  }
  const ELoginAccountType account = FirebaseAuthManager::Inst().GetLoginAccountType();
  // It has the same place as the Google button, so showing both would lay one over the other.
  m_pAppleBtn->SetActive(false);
  m_pGoogleExitBtn->SetActive(account == ELoginAccountType::Google);
  m_pFBExitBtn->SetActive(account == ELoginAccountType::Facebook);
  m_pAppleExitBtn->SetActive(account == ELoginAccountType::Apple);
}

bool GameUserLoginLayer::CheckNetState() {
  if (Provider<Reachability>::Get().IsInternetReachable()) return true;
  Enter(LoginNoNetwork);
  return false;
}

bool GameUserLoginLayer::BeginSignIn(ELoginType provider, const Button& button) {
  // Checked before waiting_ is set: without a network, Enter has already changed the panel, and
  // m_eLoginType keeps the earlier provider.
  if (!CheckNetState()) return false;
  waiting_ = true;
  m_eLoginType = provider;
  m_pLoadingObj->SetActive(true);
  ShowLoadingFace(button, true);
  return true;
}

void GameUserLoginLayer::OnClickGoogleBtn() {
  if (BeginSignIn(ELoginType::Google, *m_pGoogleBtn)) FirebaseAuthManager::Inst().GoogleLogin();
}

void GameUserLoginLayer::OnClickFacebookBtn() {
  if (BeginSignIn(ELoginType::FaceBook, *m_pFacebookBtn)) FirebaseAuthManager::Inst().FacebookLogin();
}

void GameUserLoginLayer::OnClickAppleBtn() {
  if (BeginSignIn(ELoginType::Apple, *m_pAppleBtn)) FirebaseAuthManager::Inst().AppleLogin();
}

void GameUserLoginLayer::OnClickRetryBtn() {
  switch (m_eLoginType) {
    case ELoginType::Google: return OnClickGoogleBtn();
    case ELoginType::FaceBook: return OnClickFacebookBtn();
    case ELoginType::Apple: return OnClickAppleBtn();
    case ELoginType::None: return;
  }
}

// Also leaves a wait, whose answer then comes to nothing.
void GameUserLoginLayer::OnClickCloseBtn() {
  // Closing after a success still starts the cloud check. A second press finds waiting_ true,
  // falls through, clears it and dismisses, and the read's callback then returns at its first
  // line.
  if (m_eLoginState == LoginSuccess && !waiting_) return OnClickSuccessContinueBtn();
  waiting_ = false;
  LayerDismiss();
}

void GameUserLoginLayer::OnClickSuccessContinueBtn() {
  // The lock is tested first, so a locked screen leaves waiting_ alone.
  if (m_bLock || std::exchange(waiting_, true)) return;
  m_pLoadingObj->SetActive(true);
  GameSaveDataManager::Inst().ReadDataFromRemote(*this, [this](bool was_read) {
    if (!std::exchange(waiting_, false)) return;
    GameSaveDataManager& cloud = GameSaveDataManager::Inst();
    if (cloud.IsCanUseLocalDirect()) {
      cloud.UseCurLocalData(cloud, [](bool uploaded) {
        // Only a failure is reported here, and the lambda captures nothing, since the layer is
        // dismissed below.
        if (!uploaded) ShowTip(txt::kCheckNetwork);
      });
    } else {
      AskAboutDifferences(was_read);
    }
    LayerDismiss();
  });
}

void GameUserLoginLayer::OnClickUpdateDataBtn() {
  waiting_ = true;
  ShowLoadingFace(*m_pUpdateDataBtn, true);
  GameSaveDataManager::Inst().ReadDataFromRemote(*this, [this](bool was_read) {
    if (!std::exchange(waiting_, false)) return;
    // Restored before the comparison, as the layer stays open unless the conflict screen takes
    // over.
    ShowLoadingFace(*m_pUpdateDataBtn, false);
    if (AskAboutDifferences(was_read)) LayerDismiss();
  });
}

void GameUserLoginLayer::OnClickConfirmExitBtn() {
  FirebaseAuthManager::Inst().Logout();
  LayerDismiss();
}
