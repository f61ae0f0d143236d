/*
 * Checks whose turn it is among the recurring events and when the next may open, on player data
 * alone, without screens. Wins from several counters add up to the total that unlocks a turn;
 * closing an event passes the turn on and asks for one more win. The later tests save, reload and
 * initialize again, to see how the rotation settles with events that do or do not still run.
 */
#include "events/rotation/activity_loop_manager.h"

#include "events/merge/merge_data.h"
#include "frame/player/player_fixture.h"

namespace {

using enum EActivityLoopType;

class RotationTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Rotation().Initialize();
  }

  static ActivityLoopManager& Rotation() { return ActivityLoopManager::Inst(); }

  void SaveAndLoad() {
    Player().SaveData();
    Reload();
    Rotation().Initialize();
  }
};

TEST_F(RotationTest, EventsTakeTurnsAndEachWaitsForOneMoreWin) {
  Main().m_nWinCard1Num = 9;
  EXPECT_FALSE(Rotation().IsCanOpenAnActivity());
  // The fourth turn is the first event again. Wins run 9, 10 (opens), 15 while it is open, 16
  // (opens the next): the five wins made during an event do not count towards the one that
  // follows.
  for (const EActivityLoopType turn : {MergeCinderella, ETreasureDig, EPinata, MergeCinderella}) {
    ++Main().m_nWinCard3Num;
    EXPECT_TRUE(Rotation().IsCanOpenAnActivity());
    EXPECT_EQ(Rotation().GetActivityLoopIndex(), turn);
    Rotation().StartOneActivity();
    Main().m_nWinCh1Num += 5;
    EXPECT_FALSE(Rotation().IsCanOpenAnActivity());
    Rotation().CloseOneActivity();
    EXPECT_FALSE(Rotation().IsCanOpenAnActivity());
  }
}

TEST_F(RotationTest, ATurnWhoseEventIsLostIsTakenAgain) {
  Main().m_nWinCard1Num = 10;
  Rotation().StartOneActivity();
  SaveAndLoad();
  // No event is running after the reload, so the rotation offers the same turn again instead of
  // waiting for a close that would never come.
  EXPECT_TRUE(Rotation().IsCanOpenAnActivity());
  EXPECT_EQ(Rotation().GetActivityLoopIndex(), MergeCinderella);
}

TEST_F(RotationTest, AnOpenEventThatTheRotationForgotRunsOnAlone) {
  // The event is started behind the rotation's back, and the record is then reset to defaults that
  // name another turn.
  Main().m_nWinCard1Num = 10;
  MergeData::StartNewActivity();
  *Rotation().m_pActivityLoopData = {.m_nCurActivityLoopIndex = EPinata};
  SaveAndLoad();
  EXPECT_FALSE(Rotation().IsCanOpenAnActivity());
  MergeData::Instance().CloseActivity();
  // The second close must change nothing. The turn after MergeCinderella is ETreasureDig; a close
  // counted twice would give EPinata.
  MergeData::Instance().CloseActivity();
  EXPECT_EQ(Rotation().GetActivityLoopIndex(), ETreasureDig);
}

}  // namespace
