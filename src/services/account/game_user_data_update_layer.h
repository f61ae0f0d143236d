#pragma once

#include "frame/layers/vh_layer.h"

class Text;

// The conflict screen: the device's progress beside the cloud copy, and the choice of which one wins.
class GameUserDataUpdateLayer : public VHLayer {
 public:
  enum class EUpdateType { None, UseCurData, UseRemoteData };

  // What one copy holds. Each is shown twice: for the choice, and again for its confirmation.
  struct Column {
    Ref<Text> time, win_num, gold;
  };

  Column device_columns[2], cloud_columns[2];
  Ref<Node> m_pUpdateRoot, m_pConfirmRoot, m_pLeftSelectedTag, m_pRightSelectedTag;
  Ref<Button> m_pCloseBtn, m_pUseCurDataBtn, m_pUseRemoteDataBtn;
  Ref<Button> m_pConfirmCloseBtn, m_pSaveOKBtn, m_pSaveCancelBtn;
  Ref<Text> m_pSaveTipText;

 private:
  void OnShow() override;
  void RegisterEvents() override;

  void RefreshUIData();
  void Choose(EUpdateType type);  // None goes back to the choice
  void OnClickCurDataUseBtn() { Choose(EUpdateType::UseCurData); }
  void OnClickRemoteDataUseBtn() { Choose(EUpdateType::UseRemoteData); }
  void OnClickOKBtn();
  void OnClickCancelBtn();
  void OnClickCloseBtn();

  EUpdateType m_eUpdateType = EUpdateType::None;
};

// A plain confirmation, which no flow shows at present.
class GameDataUpdateConfirmLayer : public VHLayer {
 public:
  Ref<Button> m_pCloseBtn, m_pConfirmBtn, m_pCancelBtn;

 private:
  void RegisterEvents() override;
};
