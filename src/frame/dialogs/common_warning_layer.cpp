/*
 * Fills in the confirm dialog, passes the player's choice to the matching callback and closes.
 * Showing it starts a routine that makes room for the message.
 */
#include "frame/dialogs/common_warning_layer.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/kit/panel.h"

void CommonWarningLayer::SetData(int contentKey, int titleKey, int confirmBtnKey, int cancelBtnKey,
                                 Action confirmCall, Action cancelCall) {
  kit::SetKey(*m_pContentText, contentKey);
  if (titleKey != 0) kit::SetKey(*m_pTitleText, titleKey);
  if (confirmBtnKey != 0) kit::SetKey(*m_pConfirmText, confirmBtnKey);
  if (cancelBtnKey != 0) kit::SetKey(*m_pCancelText, cancelBtnKey);
  m_pConfirmCall = std::move(confirmCall);
  m_pCancelCall = std::move(cancelCall);
}

void CommonWarningLayer::KeepOnlyConfirm() {
  m_pBtnNo->GetNode().SetActive(false);
  Node& confirm = m_pBtnYes->GetNode();
  // Only x changes, so the button stays on its row.
  confirm.At(0, confirm.AnchoredPosition().y);
}

void CommonWarningLayer::RegisterEvents() {
  OnClick(m_pBtnYes, &CommonWarningLayer::YesItemAction);
  OnClick(m_pBtnNo, &CommonWarningLayer::NoItemAction);
  OnClick(m_pClose, &CommonWarningLayer::CloseItemAction);
}

void CommonWarningLayer::OnShow() { StartRoutine(*this, GrowByContent()); }

Routine CommonWarningLayer::GrowByContent() {
  co_await NextFrame();
  // Read a frame late, so a text set in between counts: a height of 400 with a message of 90
  // becomes 490.
  m_pBgRect->SetSize(m_pBgRect->Size() + Vec2(0, m_pContentText->PreferredHeight()));
}

void CommonWarningLayer::Answer(const Action& call) {
  // An empty callback just closes the dialog; otherwise it runs before the dismissal.
  if (call) call();
  LayerDismiss();
}
