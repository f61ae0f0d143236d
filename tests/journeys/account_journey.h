#pragma once

#include "frame/layers/layer_name.h"
#include "frame/player/user_data.h"
#include "sandbox/online/database.h"
#include "sandbox/settings.h"
#include "support/journey.h"

// One player with two devices, which share the services' database. It starts on the first.
class AccountJourney : public Journey {
 protected:
  static constexpr char kCheckNetwork[] = "Please check your network and try again.";

  AccountJourney() { options.services_db = folder.PathOf("services.db"); }
  ~AccountJourney() override { Stop(); }

  static SolitaireMainData& Main() { return *UserData::Instance().m_pSolitaireMainData; }
  // The only cloud document; empty when there is none.
  static std::string Document() {
    const auto rows = sandbox::Database::Inst().Run("SELECT body FROM documents").value();
    return rows.empty() ? "" : rows.front().front();
  }

  // Taps a button of the account screen, and waits for the cloud.
  void Press(const std::string& button) {
    Tap("GameUserLoginLayer/" + button);
    Wait(0.8);
  }
  void SignInAndContinue() {
    SignIn();
    Press("m_pSuccessContinueBtn");
  }
  void MoveToSecondDevice() {
    Quit();
    Stop();
    options.data_dir = second_device.Path();
    StartAtHome();
  }

  TempFolder second_device;
};
