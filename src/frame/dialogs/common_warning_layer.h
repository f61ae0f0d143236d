/*
 * Asks the player to confirm or refuse, and reports the answer through one of two callbacks.
 */
#pragma once

#include "engine/motion/routine.h"
#include "frame/layers/vh_layer.h"

class Text;

// The confirm dialog of LayerManagement::ShowMessageWithOKAndCancel.
class CommonWarningLayer : public VHLayer {
 public:
  // A key of 0 keeps the label that the layout gave, except for contentKey, which is set
  // regardless.
  void SetData(int contentKey, int titleKey, int confirmBtnKey, int cancelBtnKey, Action confirmCall,
               Action cancelCall);

  void YesItemAction() { Answer(m_pConfirmCall); }
  void NoItemAction() { Answer(m_pCancelCall); }
  // Closing counts as refusing, so the cancel callback runs.
  void CloseItemAction() { NoItemAction(); }
  // Hides the cancel button and centres the other.
  void KeepOnlyConfirm();

  Ref<Button> m_pClose, m_pBtnYes, m_pBtnNo;
  Ref<Text> m_pTitleText, m_pContentText, m_pConfirmText, m_pCancelText;
  Ref<Node> m_pBgRect;

 private:
  void RegisterEvents() override;
  void OnShow() override;
  Routine GrowByContent();
  void Answer(const Action& call);

  Action m_pConfirmCall;
  Action m_pCancelCall;
};
