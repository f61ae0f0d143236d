#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "services/account/sign_in_services.h"

// Signs the player in and out. A sign-in ends in OnLoginSuccess, OnLoginFailed or OnLoginCanceled; before
// Initialize every request is ignored.
class FirebaseAuthManager : public Singleton<FirebaseAuthManager> {
 public:
  FirebaseAuthManager();

  void Initialize();
  ELoginAccountType GetLoginAccountType() const { return m_eLoginAccountType; }
  bool IsSignedIn() const { return m_eLoginAccountType != ELoginAccountType::None; }

  void GoogleLogin();
  void FacebookLogin();
  void AppleLogin() {}  // not on this platform
  void Logout();

  ELoginAccountType m_eLoginAccountType = ELoginAccountType::None;

 private:
  void LoginCallback(const SignInResult& result) { SignInWith(ELoginAccountType::Google, result); }
  void LoginFBCallback(const SignInResult& result) { SignInWith(ELoginAccountType::Facebook, result); }
  void SignInWith(ELoginAccountType provider, const SignInResult& token);
  void SetAccountType(ELoginAccountType type);
  void GoogleLogout();
  void FacebookLogout();

  AuthService* m_pAuth = nullptr;
  std::string googleIdToken;  // the web client id, which is no secret
  GoogleSignInConfiguration configuration;
  bool m_bIsInit = false;
};
