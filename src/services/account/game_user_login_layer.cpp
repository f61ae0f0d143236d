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
  button.GetNode().Find("root")->SetActive(!loading);
  button.GetNode().Find("loading")->SetActive(loading);
}

// Gives whether the two copies differ, which the player must then settle.
bool AskAboutDifferences(bool was_read) {
  if (!was_read || GameSaveDataManager::Inst().IsLocalAndRemoteIsSame()) {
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
  const auto unless_locked = [this](const Ref<Button>& button, Action action) {
    OnClick(button, [this, action] {
      if (!m_bLock) action();
    });
  };
  OnClick(m_pCloseBtn, &Layer::OnClickCloseBtn);
  OnClick(m_pSuccessContinueBtn, &Layer::OnClickSuccessContinueBtn);
  unless_locked(m_pGoogleBtn, [this] { SignIn(ELoginType::Google); });
  unless_locked(m_pFacebookBtn, [this] { SignIn(ELoginType::FaceBook); });
  unless_locked(m_pAppleBtn, [this] { SignIn(ELoginType::Apple); });
  unless_locked(m_pLoginRetryBtn, [this] { SignIn(m_eLoginType); });
  unless_locked(m_pNoNetworkContinueBtn, [this] { LayerDismiss(); });
  unless_locked(m_pUpdateDataBtn, [this] { OnClickUpdateDataBtn(); });
  unless_locked(m_pConfirmExitBtn, [this] { OnClickConfirmExitBtn(); });
  for (const Ref<Button>& sign_out : {m_pGoogleExitBtn, m_pFBExitBtn, m_pAppleExitBtn}) {
    unless_locked(sign_out, [this] { Enter(Exit); });
  }
  EventManager::Register(VHEventType::OnLoginSuccess, *this, [this] { Enter(LoginSuccess); });
  EventManager::Register(VHEventType::OnLoginFailed, *this, [this] { Enter(LoginFail); });
  EventManager::Register(VHEventType::OnLoginCanceled, *this, [this] { Enter(LoginFail); });
}

void GameUserLoginLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void GameUserLoginLayer::Enter(ELoginState state) {
  m_bLock = false;
  m_eLoginState = state;
  m_pLoadingObj->SetActive(false);
  RefreshUI();
}

void GameUserLoginLayer::RefreshUI() {
  for (const StateLook& look : kLooks) {
    const bool is_current = look.state == m_eLoginState;
    (this->*look.panel)->SetActive(is_current);
    if (look.tag) (this->*look.tag)->SetActive(is_current);
    if (!is_current) continue;
    m_pLoginRoot->SetActive(!look.tag);
    m_pLoginResultRoot->SetActive(look.tag != nullptr);
    kit::SetKey(*m_pTitleText, look.title);
    kit::SetKey(look.tag ? *m_pLoginResultDexText : *m_pStateDesText, look.words);
  }
  const ELoginAccountType account = FirebaseAuthManager::Inst().GetLoginAccountType();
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

void GameUserLoginLayer::SignIn(ELoginType provider) {
  if (provider == ELoginType::None || !CheckNetState()) return;
  m_bLock = true;
  m_eLoginType = provider;
  m_pLoadingObj->SetActive(true);
  FirebaseAuthManager& auth = FirebaseAuthManager::Inst();
  if (provider == ELoginType::Google) {
    ShowLoadingFace(*m_pGoogleBtn, true);
    auth.GoogleLogin();
  } else if (provider == ELoginType::FaceBook) {
    ShowLoadingFace(*m_pFacebookBtn, true);
    auth.FacebookLogin();
  } else {
    ShowLoadingFace(*m_pAppleBtn, true);
    auth.AppleLogin();
  }
}

void GameUserLoginLayer::OnClickCloseBtn() {
  if (m_eLoginState == LoginSuccess) return OnClickSuccessContinueBtn();
  LayerDismiss();
}

void GameUserLoginLayer::OnClickSuccessContinueBtn() {
  if (std::exchange(m_bLock, true)) return;
  m_pLoadingObj->SetActive(true);
  GameSaveDataManager::Inst().ReadDataFromRemote(*this, [this](bool was_read) {
    GameSaveDataManager& cloud = GameSaveDataManager::Inst();
    if (cloud.IsCanUseLocalDirect()) {
      cloud.UseCurLocalData(cloud, [](bool uploaded) {
        if (!uploaded) ShowTip(txt::kCheckNetwork);
      });
    } else {
      AskAboutDifferences(was_read);
    }
    LayerDismiss();
  });
}

void GameUserLoginLayer::OnClickUpdateDataBtn() {
  m_bLock = true;
  ShowLoadingFace(*m_pUpdateDataBtn, true);
  GameSaveDataManager::Inst().ReadDataFromRemote(*this, [this](bool was_read) {
    m_bLock = false;
    ShowLoadingFace(*m_pUpdateDataBtn, false);
    if (AskAboutDifferences(was_read)) LayerDismiss();
  });
}

void GameUserLoginLayer::OnClickConfirmExitBtn() {
  FirebaseAuthManager::Inst().Logout();
  LayerDismiss();
}
