/*
 * Turns a Google or Facebook token into a signed-in session and remembers which provider gave it.
 * A login asks the provider for a token, SignInWith trades that token for a user id, and the
 * outcome goes out as an event instead of a return value. Initialize has to run first: it fetches
 * the auth service and restores the provider that SetAccountType stored, on which Logout later
 * depends.
 */
#include "services/account/firebase_auth_manager.h"

#include "config/config.h"
#include "engine/motion/timer.h"
#include "engine/platform/preferences.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/events/event_manager.h"
#include "services/provider.h"

namespace {

constexpr char kAccountTypeKey[] = "AccountType";
// The account is recorded before this wait, so IsSignedIn() is already true half a second ahead of
// OnLoginSuccess.
constexpr float kSuccessDelaySeconds = 0.5f;

// Tells the listeners when a step did not succeed.
bool Succeeded(const SignInResult& step) {
  using enum SignInResult::Status;
  if (step.status == kOk) return true;
  EventManager::Dispatch(step.status == kCanceled ? VHEventType::OnLoginCanceled
                                                  : VHEventType::OnLoginFailed);
  return false;
}

}  // namespace

FirebaseAuthManager::FirebaseAuthManager() : googleIdToken(Config::Inst().Text("sign_in.web_client_id")) {}

void FirebaseAuthManager::Initialize() {
  m_bIsInit = true;
  m_pAuth = &Provider<AuthService>::Get();
  configuration = {.web_client_id = googleIdToken, .request_id_token = true};
  const auto stored = static_cast<ELoginAccountType>(Preferences::Inst().GetInt(kAccountTypeKey));
  // A stored number outside the enum is dropped: 2 restores Facebook, while 7 leaves the type as
  // it was.
  if (stored >= ELoginAccountType::None && stored <= ELoginAccountType::Apple) m_eLoginAccountType = stored;
}

void FirebaseAuthManager::GoogleLogin() {
  if (!m_bIsInit) return;
  Provider<GoogleSignIn>::Get().SignIn(configuration, *this,
                                       [this](const SignInResult& result) { LoginCallback(result); });
}

void FirebaseAuthManager::FacebookLogin() {
  if (!m_bIsInit) return;
  FacebookSignIn& facebook = Provider<FacebookSignIn>::Get();
  const auto log_in = [this, &facebook] {
    facebook.LogInWithPublishPermissions(*this,
                                         [this](const SignInResult& result) { LoginFBCallback(result); });
  };
  if (facebook.IsInitialized()) return log_in();
  facebook.Init(*this, log_in);
}

void FirebaseAuthManager::SignInWith(ELoginAccountType provider, const SignInResult& token) {
  if (!Succeeded(token)) return;
  m_pAuth->SignInWithCredential(provider, token.value, *this, [this, provider](const SignInResult& user) {
    if (!Succeeded(user)) return;
    // The id and the provider are set before the event, so a listener finds them ready. A failure
    // at either step returns earlier and leaves both untouched.
    GameSaveDataManager::Inst().AccountId(user.value);
    SetAccountType(provider);
    After(*this, kSuccessDelaySeconds, [] { EventManager::Dispatch(VHEventType::OnLoginSuccess); });
  });
}

void FirebaseAuthManager::SetAccountType(ELoginAccountType type) {
  m_eLoginAccountType = type;
  // The enum's number is what gets stored, so renumbering ELoginAccountType would change the
  // meaning of saved values.
  Preferences::Inst().SetInt(kAccountTypeKey, static_cast<int>(type));
}

void FirebaseAuthManager::Logout() {
  if (!m_bIsInit) return;
  // Read first, as the next line overwrites it with None and the provider's own sign-out would
  // then be skipped.
  const ELoginAccountType provider = m_eLoginAccountType;
  SetAccountType(ELoginAccountType::None);
  if (provider == ELoginAccountType::Facebook) FacebookLogout();
  if (provider == ELoginAccountType::Google) GoogleLogout();
  m_pAuth->SignOut();
}

void FirebaseAuthManager::GoogleLogout() { Provider<GoogleSignIn>::Get().SignOut(); }

void FirebaseAuthManager::FacebookLogout() {
  FacebookSignIn& facebook = Provider<FacebookSignIn>::Get();
  if (facebook.IsInitialized()) facebook.LogOut();
}
