#include "game/screens/won_hand.h"

#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/travel/activity_vayren_manager.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/player/user_data.h"
#include "frame/vh_const_data.h"
#include "game/rules/game_data.h"
#include "home/challenge/challenge_manager.h"

namespace {

constexpr int kWinsBetweenUploads = 5;

// In this order: the travel series, the daily challenge, the prize wheel, the dig, the piñata, the merge
// board.
void CompleteLevelInEvents() {
  if (ActivityVayrenManager::Inst().IsActivityVayrenLevelPlaying())
    ActivityVayrenManager::Inst().CompleteLevel();
  if (ChallengeManager::Inst().IsChallengeLevelPlaying()) ChallengeManager::Inst().CompleteLevel();
  if (ActivityTurntableManager::Inst().IsActivityOpen()) ActivityTurntableManager::Inst().CompleteLevel();
  if (ActivityTreasureDigMananger::Inst().IsActivityOpen())
    ActivityTreasureDigMananger::Inst().CompleteLevel();
  if (ActivityPinataManager::Inst().IsActivityOpen()) ActivityPinataManager::Inst().CompleteLevel();
  if (MergeData::IsActivityOpen()) MergeData::Instance().CompleteLevel();
}

}  // namespace

WonHand RecordWonHand(const GameData& hand) {
  UserData& player = UserData::Instance();
  // A hand dealt before midnight and won after it counts for the day it is won on.
  player.CheckEveryDayTime();
  const WonHand won = {
      .gold = hand.m_b3CardPattern ? VHConstData::Card3RewardGoldNum : VHConstData::Card1RewardGoldNum,
      .is_best_today = player.GetEveryDayBestScore() < static_cast<float>(hand.m_nScoreNum),
      .earlier_wins = player.GetAllWinNum()};
  // The events look at the wins before this one.
  CompleteLevelInEvents();
  player.AddWinNumToday();
  player.SetStatisticsData(hand.m_b3CardPattern, hand.m_nScoreNum, static_cast<float>(hand.GetTimeNum()),
                           hand.m_nMoveNum, hand.m_bIsChallenge);
  player.AddGoldChangeNum(won.gold);
  if (won.is_best_today) player.SetEveryDayBestScore(static_cast<float>(hand.m_nScoreNum));
  player.AddPlayNum(/*is_challenge=*/false);  // whatever kind of hand it was
  player.SaveData();
  if (player.GetAllWinNum() % kWinsBetweenUploads == 0) GameSaveDataManager::Inst().UploadIfSignedIn();
  return won;
}
