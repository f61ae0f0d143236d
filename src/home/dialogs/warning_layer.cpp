/*
 * Resets the statistics of one mode after a Yes; the other two buttons only dismiss.
 */
#include "home/dialogs/warning_layer.h"

#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"

void WarningLayer::OnInit() {
  OnClick(m_pBtnYes, &WarningLayer::YesItemAction);
  OnClick(m_pBtnNo, &WarningLayer::NoItemAction);
  OnClick(m_pClose, &WarningLayer::CloseItemAction);
}

void WarningLayer::YesItemAction() {
  // Pattern 0 sets neither flag, which stands for draw one.
  UserData::Inst().ResetStatisticsData(/*is_3_card=*/m_nCardPattern == 1,
                                       /*is_challenge=*/m_nCardPattern == 2);
  // Sent after the reset, so that listeners read the new numbers.
  EventManager::Dispatch(VHEventType::StatisticsReset);
  LayerDismiss();
}
