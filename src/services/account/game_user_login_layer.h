#pragma once

#include "frame/layers/vh_layer.h"

class Text;

// The account screen: signing in and out, and the way to the cloud copy.
class GameUserLoginLayer : public VHLayer {
 public:
  enum class ELoginState { LoginBefore, LoginSuccess, LoginFail, LoginNoNetwork, Logined, Exit };
  enum class ELoginType { None, Google, FaceBook, Apple };

  // The provider buttons and the sync button have two faces, the children "root" and "loading".
  Ref<Button> m_pGoogleBtn, m_pFacebookBtn, m_pAppleBtn, m_pUpdateDataBtn;
  Ref<Button> m_pGoogleExitBtn, m_pFBExitBtn, m_pAppleExitBtn, m_pConfirmExitBtn;
  Ref<Button> m_pCloseBtn, m_pLoginRetryBtn, m_pSuccessContinueBtn, m_pNoNetworkContinueBtn;
  Ref<Text> m_pTitleText, m_pStateDesText, m_pLoginResultDexText;
  Ref<Node> m_pLoginRoot, m_pLoginBeforeRoot, m_pLoginedRoot;
  Ref<Node> m_pLoginResultRoot, m_pLoginSuccessRoot, m_pLoginFailRoot, m_pLoginNoNetworkRoot, m_pExitRoot;
  Ref<Node> m_pSuccessTag, m_pFailTag, m_pNoNetworkTag, m_pExitTag;
  Ref<Node> m_pLoadingObj;

 private:
  void OnShow() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;

  void Enter(ELoginState state);
  void RefreshUI();
  bool CheckNetState();
  bool BeginSignIn(ELoginType provider, const Button& button);  // false without a network

  void OnClickCloseBtn();
  void OnClickSuccessContinueBtn();

  // These come only while the screen is unlocked and waits for nothing.
  void OnClickGoogleBtn();
  void OnClickFacebookBtn();
  void OnClickAppleBtn();
  void OnClickRetryBtn();
  void OnClickNoNetworkContinueBtn() { LayerDismiss(); }
  void OnClickUpdateDataBtn();
  void OnClickGoogleExitBtn() { Enter(ELoginState::Exit); }
  void OnClickFBExitBtn() { Enter(ELoginState::Exit); }
  void OnClickAppleExitBtn() { Enter(ELoginState::Exit); }
  void OnClickConfirmExitBtn();

  ELoginState m_eLoginState = ELoginState::LoginBefore;
  ELoginType m_eLoginType = ELoginType::None;
  // For a sign-in or the cloud. It holds the buttons; the close button and the back key leave it.
  bool waiting_ = false;
};
