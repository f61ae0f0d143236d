/*
 * Writes the score, time and moves of a hand to the top bar. The moves follow an event, while
 * score and time change when UpdateData is called.
 */
#include "game/screens/game_top_layer.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "game/rules/game_data.h"

std::string GameTopLayer::FormatTime(double seconds) {
  // Fractions are cut, not rounded: 65.9 gives 01:05. Minutes run on past 59.
  const auto whole = static_cast<long>(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void GameTopLayer::Init(std::shared_ptr<const GameData> hand) {
  m_pGameData = std::move(hand);
  OnMoveNumChanged();
  UpdateData();
}

void GameTopLayer::UpdateData() const {
  m_pScoreNum->SetNumber(m_pGameData->m_nScoreNum);
  m_pTimeNum->SetText(FormatTime(m_pGameData->GetTimeNum()));
}

void GameTopLayer::OnEnable() {
  EventManager::Register(VHEventType::RefreshMovesChange, *this, &GameTopLayer::OnMoveNumChanged);
}

void GameTopLayer::OnDisable() { EventManager::UnRegisterAll(*this); }

void GameTopLayer::OnMoveNumChanged() const {
  // The event may come before Init has handed over a hand.
  if (m_pGameData) m_pMoveNum->SetNumber(m_pGameData->m_nMoveNum);
}
