/*
 * Drives the store and the account screen by tapping controls by name, with fixed waits for each
 * sheet to show and each answer to arrive.
 */
#include "drive/driver.h"
#include "frame/layers/vh_layer.h"

namespace {

constexpr double kAnswerSeconds = 0.3;
constexpr double kSignInSeconds = 1.1;

}  // namespace

void Driver::OpenStoreSheet(std::string_view button) {
  Tap(button);
  Wait(VHLayer::kShowSeconds);
}

void Driver::Buy(std::string_view button) {
  OpenStoreSheet(button);
  Tap("StoreSheet/Buy");
  Wait(kAnswerSeconds);
}

void Driver::CancelPurchase(std::string_view button) {
  OpenStoreSheet(button);
  Tap("StoreSheet/Cancel");
}

void Driver::SignIn(const std::string& provider, const std::string& account) {
  Open(ELayerName::GameUserLoginLayer);
  // The provider is part of the button's name: "Google" taps m_pGoogleBtn.
  Tap("GameUserLoginLayer/m_p" + provider + "Btn");
  Wait(VHLayer::kShowSeconds);
  Tap("AccountSheet/" + account);
  Wait(kSignInSeconds);
}
