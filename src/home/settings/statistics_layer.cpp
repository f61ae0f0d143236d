/*
 * Shows the statistics of one mode and lets the player change the mode or ask for a reset. Select
 * stores the mode in m_nCardPattern, and UpdateText reads the matching record and writes the texts
 * and the ring from it. A reset is left to the warning dialog, which is handed the mode; the
 * StatisticsReset event then brings UpdateText back.
 */
#include "home/settings/statistics_layer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "home/dialogs/warning_layer.h"

namespace {

constexpr float kRingSeconds = 0.6f;

// A damaged record may hold any number.
int Whole(float value) { return static_cast<int>(std::clamp(value, 0.0f, 1e9f)); }

// Drops fractions and leaves out the hours below 3600 seconds: 75 gives "01:15" and 3725 gives
// "01:02:05".
std::string TimeText(float time) {
  const int seconds = Whole(time);
  const std::string hours = seconds < 3600 ? "" : fmt::format("{:02}:", seconds / 3600);
  return fmt::format("{}{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void StatisticsLayer::OnInit() {
  OnClick(m_pBtn1Card, &StatisticsLayer::Card1ItemAction);
  OnClick(m_pBtn3Card, &StatisticsLayer::Card3ItemAction);
  OnClick(m_pBtnChallenge, &StatisticsLayer::ChallengeItemAction);
  OnClick(m_pResetBtn, &StatisticsLayer::ResetItemAction);
  OnClick(m_pClose, &VHLayer::LayerDismiss);
  Select(kDrawOne);
}

void StatisticsLayer::RegisterEvents() {
  EventManager::Register(VHEventType::StatisticsReset, *this, &StatisticsLayer::UpdateText);
}

void StatisticsLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void StatisticsLayer::Select(Mode mode) {
  m_nCardPattern = mode;
  UpdateText();
  const auto show_tab = [](Button& button, Node& selected_look, bool selected) {
    // The chosen tab's button gives way to its selected look, so it cannot be pressed again while
    // it is in view.
    button.SetActive(!selected);
    selected_look.SetActive(selected);
  };
  show_tab(*m_pBtn1Card, *m_pBtnSelect1Card, mode == kDrawOne);
  show_tab(*m_pBtn3Card, *m_pBtnSelect3Card, mode == kDrawThree);
  show_tab(*m_pBtnChallenge, *m_pBtnSelectChallenge, mode == kChallenge);
}

void StatisticsLayer::UpdateText() {
  const StatisticsData& record =
      UserData::Instance().GetStatisticsData(m_nCardPattern == kDrawThree, m_nCardPattern == kChallenge);
  // The whole percent, as the ring shows it too: 2 of 3 is 66.0%.
  const int64_t percent = record.m_nAllGames > 0 ? int64_t{record.m_nWinGames} * 100 / record.m_nAllGames : 0;
  // Built from the cut percent, not from the raw counts, so ring and text agree: 2 of 3 gives
  // 0.66.
  const double share = static_cast<double>(percent) / 100;
  m_pText_WinNum->SetText(std::to_string(record.m_nWinGames));
  m_pText_AllNum->SetText(std::to_string(record.m_nAllGames));
  m_pText_WinPercent->SetText(fmt::format("{:.1f}%", static_cast<double>(percent)));
  m_pText_MinimumTime->SetText(TimeText(record.GetMinTimes()));
  m_pText_AverageWinTime->SetText(TimeText(record.GetMidTimes()));
  m_pText_MinimumSteps->SetText(std::to_string(record.m_nMinMoves));
  m_pText_AverageWinSteps->SetText(std::to_string(Whole(record.GetMidMoves())));

  // A running tween would go on writing the fill beside the new one. The new one starts from the
  // present fill, so a quick change of tabs does not make the ring jump.
  KillTweens(*win_ring);
  // The cap at 1 covers a record with more wins than games.
  ValueTo(*win_ring, win_ring->FillAmount(), std::min(static_cast<float>(share), 1.0f), kRingSeconds,
          [ring = win_ring](float amount) { ring->SetFillAmount(amount); });
}

void StatisticsLayer::ResetItemAction() {
  // The mode is the one in view when the warning comes up, over it: a tab may be touched in between.
  LayerManagement::Instance().ShowLayer(ELayerName::WarningLayer, *this, [this](VHLayer* dialog) {
    // The cast relies on ELayerName::WarningLayer bringing up a WarningLayer; a null dialog is
    // passed over.
    if (dialog) static_cast<WarningLayer*>(dialog)->m_nCardPattern = m_nCardPattern;
  });
}
