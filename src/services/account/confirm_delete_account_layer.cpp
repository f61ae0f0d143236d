/*
 * Runs the screen where a player deletes the account after typing DELETE. Yes has the cloud's data
 * deleted first, and only if that succeeds is the device wiped and the game quit; after a failure
 * the local data stays and the player can try again. While the request runs, `deleting_` holds off
 * a second Yes and the No button, but the close button still works.
 */
#include "services/account/confirm_delete_account_layer.h"

#include "engine/core/strings.h"
#include "engine/motion/timer.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text_field.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/kit/panel.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "frame/text/game_text.h"
#include "services/account/firebase_auth_manager.h"

namespace {

constexpr float kTipSeconds = 0.5f;
constexpr float kQuitSeconds = 1.5f;

void WipeDeviceAndQuit() {
  // The records stay in memory, from where no save and no upload may bring them back.
  UserData::Instance().bCanSaveData = false;
  FirebaseAuthManager::Inst().Logout();
  VHSaveData::Inst().ClearAllData();
  Preferences::Inst().DeleteAll();

  Application& application = Application::Inst();
  // Wiped once more on quitting, because the game runs on for a while and may write preferences
  // again.
  application.on_quitting.Add(application, [] { Preferences::Inst().DeleteAll(); });
  // Both timers belong to the application, so they fire even if the screen is gone. The tip comes
  // after 0.5 seconds and the quit after 1.5, which leaves about a second to read it.
  After(application, kTipSeconds,
        [] { LayerManagement::Instance().ShowTips(GameText::Get(txt::kAccountDeleted)); });
  After(application, kQuitSeconds, [] { Application::Inst().Quit(); });
}

}  // namespace

void ConfirmDeleteAccountLayer::OnShow() {
  ShowBusy(false);
  kit::SetGreyed(*m_pBtnYes, true);
  m_pInputText->SetFocused(true);
}

void ConfirmDeleteAccountLayer::RegisterEvents() {
  OnClick(m_pBtnYes, &ConfirmDeleteAccountLayer::YesItemAction);
  OnClick(m_pBtnNo, &ConfirmDeleteAccountLayer::NoItemAction);
  OnClick(m_pClose, &ConfirmDeleteAccountLayer::CloseItemAction);
  m_pInputText->on_changed.Add(*this, [this](const std::string& text) { OnInputValueChange(text); });
}

void ConfirmDeleteAccountLayer::OnInputValueChange(const std::string& text) {
  Log::Info("Typed: {}", text);
  kit::SetGreyed(*m_pBtnYes, !IsWordTyped());
}

bool ConfirmDeleteAccountLayer::IsWordTyped() const {
  // Case and surrounding text do not matter: "delete" and "please Delete it" pass, "delet" does
  // not.
  return ToUpper(m_pInputText->GetText()).find("DELETE") != std::string::npos;
}

void ConfirmDeleteAccountLayer::ShowBusy(bool busy) {
  m_pYesText->SetActive(!busy);
  m_pYesRefresh->SetActive(busy);
}

void ConfirmDeleteAccountLayer::YesItemAction() {
  // The word is tested again here, so the deletion does not depend on the button's grey look.
  if (m_bLock || deleting_ || !IsWordTyped()) return;
  deleting_ = true;
  ShowBusy(true);
  // Once confirmed, it is seen through, also when the player closes this screen meanwhile.
  const auto finish = [layer = Ref(*this)](bool deleted) {
    // Comes before the test of `layer`, as the wipe must go ahead without the screen; only the
    // reset of the buttons needs it.
    if (deleted) return WipeDeviceAndQuit();
    LayerManagement::Instance().ShowTips(GameText::Get(txt::kCheckNetwork));
    if (!layer) return;
    layer->deleting_ = false;
    layer->ShowBusy(false);
  };
  GameSaveDataManager& cloud = GameSaveDataManager::Inst();
  if (!cloud.IsInitialized()) return finish(false);
  // The cloud manager is passed as the owner in place of this layer, so closing the screen does
  // not take the callback with it.
  cloud.DeleteRemoteData(cloud, finish);
}

void ConfirmDeleteAccountLayer::NoItemAction() {
  if (!deleting_) CloseItemAction();
}

void ConfirmDeleteAccountLayer::CloseItemAction() {
  if (!m_bLock) LayerDismiss();
}
