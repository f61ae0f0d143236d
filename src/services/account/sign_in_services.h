#pragma once

#include <string>

#include "engine/core/signal.h"

enum class ELoginAccountType { None = 0, Google = 1, Facebook = 2, Apple = 3 };

// How one step of a sign-in ended.
struct SignInResult {
  enum class Status { kOk, kFailed, kCanceled };

  Status status = Status::kFailed;
  // From Google or Facebook a token, which must never be logged or stored; from AuthService the user's id.
  std::string value;
};
using SignInCallback = std::function<void(const SignInResult&)>;

struct GoogleSignInConfiguration {
  std::string web_client_id;
  bool request_id_token = false;
};

class GoogleSignIn {
 public:
  virtual ~GoogleSignIn() = default;
  virtual void SignIn(const GoogleSignInConfiguration& configuration, const Object& owner,
                      SignInCallback done) = 0;
  virtual void SignOut() = 0;
};

class FacebookSignIn {
 public:
  virtual ~FacebookSignIn() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(const Object& owner, Action done) = 0;
  virtual void LogInWithPublishPermissions(const Object& owner, SignInCallback done) = 0;
  virtual void LogOut() = 0;
};

// Trades a provider's token for a session, which it remembers across restarts.
class AuthService {
 public:
  virtual ~AuthService() = default;
  virtual void SignInWithCredential(ELoginAccountType provider, const std::string& token, const Object& owner,
                                    SignInCallback done) = 0;
  virtual void SignOut() = 0;
  virtual std::string CurrentUserId() const = 0;  // empty while signed out

  Signal<> on_state_changed;
};
