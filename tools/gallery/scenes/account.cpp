/*
 * Drives the sign-in, sync and deletion dialogs from the home screen through their buttons, with a
 * picture at each state. The sync scene depends on its order: progress made after signing in is
 * what the later update has to settle.
 */
#include "frame/player/user_data.h"
#include "gallery/stage.h"
#include "sandbox/settings.h"

GALLERY_SCENE(account_sign_in) {
  stage.StartAtHome();
  stage.Open(ELayerName::GameUserLoginLayer);
  stage.Snap();
  stage.Tap("GameUserLoginLayer/m_pGoogleBtn");
  stage.Wait(0.5);
  stage.Snap("chooser");
  stage.Tap("AccountSheet/Cancel");
  stage.Snap("failed");
  // Goes off after the cancelled attempt and before the retry, so the same dialog shows a second
  // kind of failure.
  sandbox::Set("network", "off");
  stage.Tap("GameUserLoginLayer/m_pLoginRetryBtn");
  stage.Snap("no_network");
}

GALLERY_SCENE(account_sync) {
  stage.StartAtHome();
  UserData::Instance().AddWinNum(EDrawType::Draw1Cfg, 128);
  UserData::Instance().AddGold(15400);
  stage.SignIn();
  stage.Snap("connected");
  stage.Tap("GameUserLoginLayer/m_pSuccessContinueBtn");
  stage.Wait(1);
  // Three more wins and an hour's skip come after the sign-in, so the device has moved on from
  // what it held then when the update button is tapped.
  UserData::Instance().AddWinNum(EDrawType::Draw1Cfg, 3);
  stage.Skip(3600);

  stage.Open(ELayerName::GameUserLoginLayer);
  stage.Snap("signed_in");
  stage.Tap("GameUserLoginLayer/m_pUpdateDataBtn");
  stage.Wait(1);
  stage.Snap("conflict");
  stage.Tap("GameUserDataUpdateLayer/m_pUseRemoteDataBtn");
  stage.Snap("confirm_cloud");
  // Cancelling the first confirmation returns to the choice, where the other side can be tapped.
  stage.Tap("GameUserDataUpdateLayer/m_pSaveCancelBtn");
  stage.Tap("GameUserDataUpdateLayer/m_pUseCurDataBtn");
  stage.Snap("confirm_device");
  stage.Back();
  stage.Wait(0.5);

  stage.Open(ELayerName::GameUserLoginLayer);
  stage.Tap("GameUserLoginLayer/m_pGoogleExitBtn");
  stage.Snap("sign_out");
}

GALLERY_SCENE(account_delete) {
  stage.StartAtHome();
  stage.Open(ELayerName::ConfirmDeleteAccountLayer);
  stage.Snap();
  stage.Type("delete");
  stage.Snap("typed");
}
