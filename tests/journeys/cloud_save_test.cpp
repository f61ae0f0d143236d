/*
 * Takes one player's backup through a second device, a failing or stalled cloud, a spoiled
 * document and a foreign account. The fixture's constructor builds an advanced save, signs in so
 * that it is uploaded, and keeps the stored text in `backup`; tests compare the cloud with that
 * text to see whether it was rewritten. Where the two copies differ, a conflict dialog opens and
 * Keep answers it.
 */
#include "engine/platform/log.h"
#include "frame/cloud/game_save_data_manager.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_manager.h"
#include "home/themes/theme_layer_manager.h"
#include "journeys/account_journey.h"

namespace {

constexpr char kConflict[] = "GameUserDataUpdateLayer";
const DateTime kDay(2026, 3, 7);

class CloudJourney : public AccountJourney {
 protected:
  static ChallengeData& Calendar() { return ChallengeManager::Inst().m_pChallengeData; }
  static ThemeMainData& Themes() { return *ThemeLayerManager::Inst().pThemeData; }

  // The first device is well into the game, and has just put that into the cloud.
  CloudJourney() {
    StartAtHome();
    Main().m_nPlayNum_1Card = 40;
    Main().m_nWinCard1Num = 34;
    Main().m_nGoldNum = 5000;
    Themes().m_pCardFaceUnlocked = {3, 2};
    // 999 is there to be dropped: after the restore only background 1 is expected, while the card
    // faces 3 and 2 come back in full and in the same order.
    Themes().m_pCardBgUnlocked = {1, 999};
    Calendar().CompleteLevel(kDay, EChallengeType::ChallengeLevel2);
    DailyBonusManager::Inst().m_pDailyBonusData.m_bIsFirstRound = false;
    SignInAndContinue();
    backup = Document();
  }

  // The choice takes two taps: `button` names the copy to keep, m_pUseCurDataBtn for the device's
  // or m_pUseRemoteDataBtn for the cloud's, and the OK button confirms it. It does not wait for
  // the outcome, so callers check or wait for that themselves.
  void Keep(const std::string& button) {
    WaitFor(kConflict);
    Tap("GameUserDataUpdateLayer/" + button);
    Tap("GameUserDataUpdateLayer/m_pSaveOKBtn");
  }

  std::string backup;
};

TEST_F(CloudJourney, ProgressIsRestoredOnASecondDevice) {
  MoveToSecondDevice();
  Main().m_nWinCard3Num = 1;  // ahead in one count, far behind in the others
  Main().m_bRemoveAD = true;
  SignInAndContinue();
  // The left side shows this device's single win, the right side the 34 in the cloud.
  EXPECT_EQ(TextOf("GameUserDataUpdateLayer/m_pLeftWinNum"), "1");
  EXPECT_EQ(TextOf("GameUserDataUpdateLayer/m_pRightWinNum"), "34");
  Keep("m_pUseRemoteDataBtn");
  EXPECT_TRUE(ShowsText("Data sync successful!"));
  EXPECT_EQ(TextOf("HomeLayer/m_pGoldNum"), "5000");
  EXPECT_EQ(Themes().m_pCardBgUnlocked, std::vector{1});
  EXPECT_EQ(Document(), backup);

  // Reading everything again after a restart shows that the restored data reached the disk and was
  // not only held in memory.
  Restart();
  WaitUntil([] { return UserData::Instance().bCanSaveData; });
  EXPECT_EQ(Main().m_nPlayNum_1Card, 40);
  // The cloud's copy replaces the device's counts, so the one win made here is gone, but the ad
  // removal set on this device has to survive the restore.
  EXPECT_EQ(Main().m_nWinCard3Num, 0);
  EXPECT_TRUE(Main().m_bRemoveAD);
  EXPECT_EQ(Themes().m_pCardFaceUnlocked, (std::vector{3, 2}));
  const ChallengeDayInfo& day = Calendar().GetChallengeDayInfoByDateTime(kDay);
  EXPECT_EQ(day.m_eDayChall2State, EChallengeLevelState::Completed);
  EXPECT_EQ(day.GetDayWinTimes(), 1);
  EXPECT_FALSE(DailyBonusManager::Inst().IsFirstWeekRound());
}

TEST_F(CloudJourney, AfterAFailedReadNeitherCopyChanges) {
  MoveToSecondDevice();
  sandbox::Set("cloud", "fail");
  SignInAndContinue();
  EXPECT_TRUE(ShowsText(kCheckNetwork));
  EXPECT_FALSE(IsShowing(kConflict));

  sandbox::Set("cloud", "ok");
  for (const char* button : {"m_pUseCurDataBtn", "m_pUseRemoteDataBtn"}) {
    // The cloud answers again, but no copy has been read from it, so neither button may change
    // anything: the device keeps its play count of 1, not the backup's 40, and the upload that
    // follows leaves the document as it was.
    Open(ELayerName::GameUserDataUpdateLayer);
    Keep(button);
    WaitForGone(kConflict);
  }
  GameSaveDataManager::Inst().UploadIfSignedIn();
  Wait(1);
  EXPECT_EQ(Document(), backup);
  EXPECT_EQ(Main().m_nPlayNum_1Card, 1);
}

TEST_F(CloudJourney, ADocumentThatDoesNotParseIsLeftAlone) {
  const LogCapture log;
  // A lone opening brace is not valid JSON. The game has to report it once in the log and must not
  // write its own data over it, not even in the later upload.
  sandbox::Database::Inst().Run("UPDATE documents SET body = '{'");
  Open(ELayerName::GameUserLoginLayer);
  Press("m_pUpdateDataBtn");
  EXPECT_TRUE(ShowsText(kCheckNetwork));
  EXPECT_EQ(log.Errors().size(), 1u);
  GameSaveDataManager::Inst().UploadIfSignedIn();
  Wait(1);
  EXPECT_EQ(Document(), "{");
}

TEST_F(CloudJourney, AnUploadIsReportedOnlyOnceItHasEnded) {
  Open(ELayerName::GameUserLoginLayer);
  Press("m_pUpdateDataBtn");
  EXPECT_TRUE(ShowsText("No data to sync!"));
  Press("m_pCloseBtn");

  // One win more than the backup, so that the dialog has a difference to offer; just before, with
  // equal copies, there was nothing to sync.
  ++Main().m_nWinCard1Num;
  for (const bool works : {false, true}) {
    // The order matters: the cloud must answer until the dialog is up and stall only before Keep
    // starts the upload, so that a success message shown too early would be caught. The failing
    // round comes first because it leaves the document equal to the backup, and with it the
    // difference that the second round needs.
    sandbox::Set("cloud", "ok");
    Open(ELayerName::GameUserLoginLayer);
    Press("m_pUpdateDataBtn");
    sandbox::Set("cloud", "stall");
    Keep("m_pUseCurDataBtn");
    Wait(0.5);
    EXPECT_FALSE(ShowsText("Data sync successful!"));
    sandbox::Set("cloud", works ? "ok" : "fail");
    Wait(0.5);
    EXPECT_TRUE(ShowsText(works ? "Data sync successful!" : kCheckNetwork));
    EXPECT_EQ(Document() != backup, works);
  }
}

TEST_F(CloudJourney, APurchaseIsBackedUpByItself) {
  Open(ELayerName::RemoveADLayer);
  Buy("RemoveADLayer/m_pBtnYes");
  Wait(1);
  EXPECT_TRUE(RemoteData::Parse(Document()).value().m_bRemoveAD);
}

TEST_F(CloudJourney, AnotherAccountsDocumentIsOutOfReach) {
  MoveToSecondDevice();
  SignIn("Google", "Sam");
  GameSaveDataManager& cloud = GameSaveDataManager::Inst();
  // Only the id is switched; the session still belongs to the account signed in above, so reading
  // and deleting both have to fail.
  cloud.AccountId("Google-Robin");
  std::vector<bool> results;
  cloud.ReadDataFromRemote(cloud, [&](bool succeeded) { results.push_back(succeeded); });
  cloud.DeleteRemoteData(cloud, [&](bool succeeded) { results.push_back(succeeded); });
  Wait(1);
  // Two entries show that each callback ran exactly once, and both reported failure.
  EXPECT_EQ(results, (std::vector{false, false}));
  EXPECT_EQ(Document(), backup);
}

// Signed in, and gone before the first upload: the cloud holds nothing to offer as a backup.
TEST_F(AccountJourney, AnAccountWithoutACloudCopyIsBackedUpBySync) {
  StartAtHome();
  SignIn();
  UserData::Instance().SaveData();  // as a pause would have
  Restart(Ending::kCrash);
  WaitAtHome();
  Main().m_nWinCard1Num = 34;
  Main().m_nGoldNum = 5000;
  Open(ELayerName::GameUserLoginLayer);
  Press("m_pUpdateDataBtn");
  // Without a document in the cloud there are no two copies to choose between, so the sync uploads
  // at once and leaves the device's gold alone.
  EXPECT_FALSE(IsShowing(kConflict));
  EXPECT_TRUE(ShowsText("Data sync successful!"));
  EXPECT_EQ(RemoteData::Parse(Document()).value().m_nWinCard1Num, 34);
  EXPECT_EQ(Main().m_nGoldNum, 5000);
}

}  // namespace
