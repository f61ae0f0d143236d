/*
 * Plays Google, Facebook and the authentication service on the device. Signing in takes two steps:
 * a provider's account sheet yields a token, and SignInWithCredential then trades that token for a
 * user. The two steps meet in the shared Tokens, where each provider has at most one grant
 * waiting. The id of the signed-in user is kept in the preferences instead.
 */
#include <fmt/core.h>

#include <map>

#include "engine/platform/main_loop.h"
#include "engine/platform/preferences.h"
#include "sandbox/online/providers.h"
#include "sandbox/online/sheets.h"
#include "sandbox/settings.h"
#include "services/account/sign_in_services.h"
#include "services/provider.h"

namespace sandbox {
namespace {

using Status = SignInResult::Status;

constexpr char kSessionKey[] = "sandbox.signed_in_user";

// Being offline counts as a failure, like "fail"; only a cancel has a status of its own.
Status StatusOf(Outcome outcome) {
  if (outcome == Outcome::kOk) return Status::kOk;
  return outcome == Outcome::kCancel ? Status::kCanceled : Status::kFailed;
}

// The tokens that Google and Facebook have handed out. They live in memory only.
struct Tokens : Singleton<Tokens> {
  struct Grant {
    std::string token;
    std::string user_id;
  };

  std::map<ELoginAccountType, Grant> grants;
  // Counts up for both providers together, so no two tokens of a run are equal.
  int issued = 0;
};

void ChooseAccount(ELoginAccountType provider, const std::string& name, const Object& owner,
                   const SignInCallback& done) {
  const auto chosen = [=, &owner](const std::string& account) {
    Answer(owner, "sign_in", [=](Outcome outcome) {
      if (outcome != Outcome::kOk) return done({StatusOf(outcome), {}});
      Tokens& tokens = Tokens::Inst();
      const std::string token = fmt::format("sample-token-{}", ++tokens.issued);
      // A second sign-in with the same provider replaces its grant, and the earlier token stops
      // working. If Robin is the first choice on Google's sheet, the token is "sample-token-1" and
      // the user "Google-Robin"; Robin on Facebook is another user.
      tokens.grants[provider] = {token, fmt::format("{}-{}", name, account)};
      done({Status::kOk, token});
    });
  };
  ShowAccountSheet(name, Guard(owner, chosen), Guard(owner, [done] { done({Status::kCanceled, {}}); }));
}

class LocalGoogle : public GoogleSignIn {
  void SignIn(const GoogleSignInConfiguration& configuration, const Object& owner,
              SignInCallback done) override {
    if (configuration.web_client_id.empty() || !configuration.request_id_token) {
      // Without a client id or a request for a token no sheet opens, and the caller gets a default
      // result through the main loop.
      return MainLoop::Inst().Post(owner, [done] { done({}); });
    }
    ChooseAccount(ELoginAccountType::Google, "Google", owner, done);
  }
  // Drops a token not yet traded in. The user of LocalAuth stays signed in until its own SignOut.
  void SignOut() override { Tokens::Inst().grants.erase(ELoginAccountType::Google); }
};

class LocalFacebook : public FacebookSignIn {
  bool IsInitialized() const override { return initialized_; }
  void Init(const Object& owner, Action done) override {
    initialized_ = true;
    MainLoop::Inst().Post(owner, std::move(done));
  }
  void LogInWithPublishPermissions(const Object& owner, SignInCallback done) override {
    ChooseAccount(ELoginAccountType::Facebook, "Facebook", owner, done);
  }
  void LogOut() override { Tokens::Inst().grants.erase(ELoginAccountType::Facebook); }

  bool initialized_ = false;
};

class LocalAuth : public AuthService {
  void SignInWithCredential(ELoginAccountType provider, const std::string& token, const Object& owner,
                            SignInCallback done) override {
    Answer(owner, "auth", [this, provider, token, done](Outcome outcome) {
      if (outcome != Outcome::kOk) return done({StatusOf(outcome), {}});
      // Extracting takes the grant out even when the token turns out not to match, so each grant
      // gets one try. A failed outcome returns before this and leaves the grant for another
      // attempt.
      const auto grant = Tokens::Inst().grants.extract(provider);
      if (!grant || grant.mapped().token != token) return done({});
      SetUser(grant.mapped().user_id);
      done({Status::kOk, CurrentUserId()});
    });
  }
  void SignOut() override { SetUser(""); }
  std::string CurrentUserId() const override { return Preferences::Inst().GetString(kSessionKey); }

  void SetUser(const std::string& id) {
    // Stored before the signal, so that listeners who ask for CurrentUserId get the new user.
    Preferences::Inst().SetString(kSessionKey, id);
    on_state_changed.Emit();
  }
};

}  // namespace

void InstallSignIn() {
  Provider<GoogleSignIn>::Install(std::make_unique<LocalGoogle>());
  Provider<FacebookSignIn>::Install(std::make_unique<LocalFacebook>());
  Provider<AuthService>::Install(std::make_unique<LocalAuth>());
}

}  // namespace sandbox
