/*
 * Shows the device's progress beside the cloud copy and carries out the player's choice between
 * them. Picking a side only records it in m_eUpdateType and swaps to the confirmation; OK then
 * copies one side over the other, and Cancel returns to the choice. Choose sets the type and the
 * panels together, so the two stay in step.
 */
#include "services/account/game_user_data_update_layer.h"

#include "engine/ui/text.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/kit/panel.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/text/game_text.h"

namespace {

void Fill(const GameUserDataUpdateLayer::Column& column, DateTime time, int wins, int gold) {
  column.time->SetText(time.Format("yyyy/MM/dd HH:mm:ss"));
  kit::SetCount(*column.win_num, wins);
  kit::SetCount(*column.gold, gold);
}

void ReportSync(bool succeeded) {
  LayerManagement::Instance().ShowTips(GameText::Get(succeeded ? txt::kSyncSuccessful : txt::kCheckNetwork));
}

}  // namespace

void GameUserDataUpdateLayer::OnShow() {
  Choose(EUpdateType::None);
  RefreshUIData();
}

void GameUserDataUpdateLayer::RegisterEvents() {
  OnClick(m_pUseCurDataBtn, &GameUserDataUpdateLayer::OnClickCurDataUseBtn);
  OnClick(m_pUseRemoteDataBtn, &GameUserDataUpdateLayer::OnClickRemoteDataUseBtn);
  OnClick(m_pSaveOKBtn, &GameUserDataUpdateLayer::OnClickOKBtn);
  OnClick(m_pSaveCancelBtn, &GameUserDataUpdateLayer::OnClickCancelBtn);
  OnClick(m_pConfirmCloseBtn, &GameUserDataUpdateLayer::OnClickCancelBtn);
  OnClick(m_pCloseBtn, &GameUserDataUpdateLayer::OnClickCloseBtn);
}

void GameUserDataUpdateLayer::RefreshUIData() {
  const UserData& player = UserData::Instance();
  for (const Column& column : device_columns) {
    // The device side is stamped with the present moment, not with the time of a save.
    Fill(column, DateTime::Now(), player.GetAllWinNum(), player.GetGoldNum());
  }
  const std::optional<RemoteData>& cloud = GameSaveDataManager::Inst().m_pRemoteData;
  // Without a cloud copy its columns keep the text they had, which is "-" after building.
  if (!cloud) return;
  // The cloud copy holds three win counts where the device gives one total: 4, 2 and 1 are shown
  // as 7.
  const int wins =
      SaturatingAdd(SaturatingAdd(cloud->m_nWinCard1Num, cloud->m_nWinCard3Num), cloud->m_nWinCh1Num);
  for (const Column& column : cloud_columns) {
    Fill(column, DateTime::FromUnixSeconds(cloud->saveTimeTick), wins, cloud->m_nGoldNum);
  }
}

void GameUserDataUpdateLayer::Choose(EUpdateType type) {
  m_eUpdateType = type;
  // None also turns on the left tag and sets the device text, but both sit in the confirmation,
  // which is hidden then.
  const bool cloud_wins = type == EUpdateType::UseRemoteData;
  m_pUpdateRoot->SetActive(type == EUpdateType::None);
  m_pConfirmRoot->SetActive(type != EUpdateType::None);
  m_pLeftSelectedTag->SetActive(!cloud_wins);
  m_pRightSelectedTag->SetActive(cloud_wins);
  kit::SetKey(*m_pSaveTipText, cloud_wins ? txt::kCloudOverwritesDevice : txt::kDeviceOverwritesCloud);
}

void GameUserDataUpdateLayer::OnClickOKBtn() {
  GameSaveDataManager& cloud = GameSaveDataManager::Inst();
  // Taking the cloud copy answers at once, while the upload answers through ReportSync, a free
  // function that needs no layer and so can run after the dismissal below.
  if (m_eUpdateType == EUpdateType::UseRemoteData) ReportSync(cloud.UseRemoteData());
  if (m_eUpdateType == EUpdateType::UseCurData) cloud.UseCurLocalData(cloud, ReportSync);
  LayerDismiss();
}

void GameUserDataUpdateLayer::OnClickCancelBtn() {
  if (!m_bLock) Choose(EUpdateType::None);
}

void GameUserDataUpdateLayer::OnClickCloseBtn() {
  if (!m_bLock) LayerDismiss();
}

void GameDataUpdateConfirmLayer::RegisterEvents() {
  // The three buttons do the same, and which one was pressed goes no further.
  for (const Ref<Button>& button : {m_pCloseBtn, m_pConfirmBtn, m_pCancelBtn}) {
    OnClick(button, [this] { LayerDismiss(); });
  }
}
