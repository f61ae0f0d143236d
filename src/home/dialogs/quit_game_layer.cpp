#include "home/dialogs/quit_game_layer.h"

#include "engine/platform/application.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"

void QuitGameLayer::OnShow() {
  m_bLock = false;
  OnClick(m_pBtn_Yes, &QuitGameLayer::YesItemAction);
  OnClick(m_pBtn_No, &QuitGameLayer::NoItemAction);
  OnClick(m_pBtn_Close, &QuitGameLayer::NoItemAction);
}

void QuitGameLayer::YesItemAction() {
  const int failures = VHSaveData::Inst().FailureCount();
  UserData::Inst().SaveData();
  // Quitting after a failed save would lose what is only in memory.
  if (VHSaveData::Inst().FailureCount() == failures) Application::Inst().Quit();
}
