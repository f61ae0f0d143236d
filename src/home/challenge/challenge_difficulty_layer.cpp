/*
 * Offers the three deals of the selected day and starts the one that is tapped. RefreshUI passes
 * each item its deal and state; the item remembers the deal for the tap, which selects it and then
 * opens the game.
 */
#include "home/challenge/challenge_difficulty_layer.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "home/challenge/challenge_manager.h"
#include "home/themes/theme_layer_manager.h"

void ChallengeDifficultyItem::Awake() {
  m_pChallengeBtn->on_click.Add(*this, [this] { OnClickChallengeBtn(); });
}

void ChallengeDifficultyItem::SetChallengeData(EChallengeType challengeType, EChallengeLevelState state) {
  eChallengeType = challengeType;
  // Exactly one of the two buttons shows, so a completed deal cannot be started from here.
  m_pChallengeBtn->SetActive(state != EChallengeLevelState::Completed);
  m_pCompleteBtn->SetActive(state == EChallengeLevelState::Completed);
}

void ChallengeDifficultyItem::OnClickChallengeBtn() {
  // The draw type and the deal are set before the atlas is requested, because the callback that
  // shows the game carries neither.
  UserData::Instance().SetDrawType(EDrawType::ChallengeCfg);
  ChallengeManager::Inst().SetCurChallengeType(eChallengeType);
  ThemeLayerManager::Inst().InitGameSpriteAtlas(*this,
                                                [] { EventManager::Dispatch(VHEventType::ShowGameLayer); });
}

void ChallengeDifficultyLayer::RefreshUI() {
  // The states come from the day selected in the calendar, which need not be today.
  const ChallengeDayInfo& day = ChallengeManager::Inst().GetCurSelectedDayInfo();
  m_pChallengeItem1->SetChallengeData(EChallengeType::ChallengeLevel1, day.m_eDayChall1State);
  m_pChallengeItem2->SetChallengeData(EChallengeType::ChallengeLevel2, day.m_eDayChall2State);
  m_pChallengeItem3->SetChallengeData(EChallengeType::ChallengeLevel3, day.m_eDayChall3State);
}
