/*
 * Takes the store through saves, restarts, failed writes and kills, then checks what a new load or
 * the raw files contain. Records saved together form a set that also goes through a journal, from
 * which a later start can complete a file that could not be written. Two tricks recur: a folder
 * placed at a record's temporary path blocks that one file, and one number kept in two records
 * shows at once if old and new files are mixed. Reload plays the part of the next start, so values
 * checked after it come from disk.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/main_loop.h"
#include "frame/save/save_fixture.h"
#include "home/challenge/challenge_manager.h"

namespace {

using enum VHSaveDataType;

// The openssl command as a second implementation of the file format.
std::string OpenSsl(std::string_view direction, const std::string& input_path) {
  const std::string output_path = input_path + ".out";
  // The cipher key is the MD5 digest of the store's key as 32 hex digits. printf adds no line
  // break that would change the digest, and cut drops the input name that follows it. The options
  // -a -A put the Base64 on a single line, as in our files.
  const std::string command = fmt::format(
      "openssl enc {} -des-ede-ecb -a -A -K $(printf %s {} | openssl md5 -r | cut -c1-32) -in '{}' -out '{}'",
      direction, VHSaveData::Inst().key, input_path, output_path);
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return files::Read(output_path).value_or("");
}

TEST_F(SaveTest, OpenSslReadsOurFilesAndWeReadItsFiles) {
  Themes().UnlockThemeItemByTypeAndId(EThemeType::GameBG, 4);
  Player().SaveData();
  EXPECT_EQ(OpenSsl("-d", folder.PathOf("saves/ThemeMainData.json")),
            R"({"m_nGameBgType":0,"m_nCardFaceType":0,"m_nCardBgType":0,"m_nGameEffectType":0,)"
            R"("m_nCardClickEffectType":0,"m_pGameBgUnlocked":[4],"m_pCardFaceUnlocked":[],)"
            R"("m_pCardBgUnlocked":[],"m_pGameEffectUnlocked":[],"m_pCardClickEffectUnlocked":[],)"
            R"("m_pGameBgShowRed":{"4":true}})");

  // Three lengths, for each amount of Base64 padding.
  for (const int blanks : {0, 8, 16}) {
    // Without blanks the text has 63 bytes, which the cipher's 8-byte blocks round up to 64; with
    // 8 and 16 blanks it becomes 72 and 80. Divided by 3 these leave 1, 0 and 2 bytes, so the
    // Base64 ends in two, no and one equals signs.
    const std::string json =
        R"({"m_nGoldNum":77,"m_pEveryDayTime":"2026-03-15T00:00:00+09:00"})" + std::string(blanks, ' ');
    files::Write(folder.PathOf("plain"), json);
    PutFile(SolitaireData, OpenSsl("-e", folder.PathOf("plain")));
    EXPECT_EQ(FileOf(SolitaireData), EncryptionTool::EncryptString(json, Store().key));
    Reload();
    EXPECT_EQ(Player().GetGoldNum(), 77);
    // The JSON has no magic number, so this is the value a record gets when the field is absent.
    EXPECT_EQ(Player().GetMagicNum(), 3);
    EXPECT_EQ(Main().m_pEveryDayTime, DateTime(2026, 3, 15));
  }
}

TEST_F(SaveTest, AHandWithItsUndoStepsSurvivesARestart) {
  // Lists each pile's cards by index, negative when face down. Indices start at 1, so the sign is
  // never lost: card 5 face down is -5. An undo that returns a card but forgets to turn it over
  // therefore shows as a difference.
  const auto table_of = [](const GameData& hand) {
    std::vector<std::vector<int>> table;
    for (const PileId pile : piles::kAll) {
      auto& cards = table.emplace_back();
      for (auto& card : hand.Pile(pile).m_pCardsArray)
        cards.push_back(card->getCardIndex() * (card->m_bIsShowFace ? 1 : -1));
    }
    return table;
  };
  // Both hands are dealt from level 1, so the unplayed table is what undoing all steps of the
  // played one must lead back to.
  const auto dealt = table_of(KeepNewHand(0));
  const std::string played = ToJson(KeepNewHand(60));
  // Play stops early when hints run out; this makes sure that there really are 60 steps to
  // restore.
  ASSERT_EQ(Player().GetGameData()->m_pAllRegretStackDataList.size(), 60);
  Player().SetStatisticsData(true, 5000, 120.5f, 80, false);
  const std::string main = ToJson(Main());
  Player().SaveData();

  Reload();
  EXPECT_EQ(ToJson(Main()), main);
  const auto hand = Player().GetGameData();
  ASSERT_TRUE(hand);
  EXPECT_EQ(ToJson(*hand), played);
  UndoAll(*hand);
  EXPECT_EQ(table_of(*hand), dealt);
}

TEST_F(SaveTest, NothingIsSavedBeforeThePlayersDataIsLoaded) {
  Player().AddGold(50);
  Player().SaveData();
  Restart();
  // Nothing has been loaded since the restart. A save that wrote now would replace the 50 gold
  // with the values of a fresh record.
  Player().SaveData();
  Load();
  EXPECT_EQ(Player().GetGoldNum(), 50);
}

TEST_F(SaveTest, AFailedSaveLeavesTheOldFileAndTheOtherRecordsAreSaved) {
  Themes().SetThemeCardBg(EThemeCardBG::ThemeCardBG_1);
  Player().SaveData();
  const std::string old_themes = FileOf(ThemeMainData);
  // The save writes to this path first, so a folder there makes this record fail while the others
  // can still be written.
  files::MakeFolder(VHSaveData::PathOf(ThemeMainData) + ".tmp");
  Themes().SetThemeCardBg(EThemeCardBG::ThemeCardBG_2);
  Player().AddGold(50);
  EXPECT_FALSE(Store().SaveData(ThemeMainData, Themes().pThemeData));
  Player().SaveData();
  EXPECT_EQ(FileOf(ThemeMainData), old_themes);

  // The set's journal holds the new themes until they can be written.
  Reload();
  EXPECT_EQ(Themes().GetThemeCardBg(), EThemeCardBG::ThemeCardBG_2);
  EXPECT_EQ(Player().GetGoldNum(), 50);
}

TEST_F(SaveTest, BeingKilledWhileSavingLeavesAllFilesOldOrAllNew) {
  constexpr int kKills = 300;
  constexpr int kFirstGold = 1000;
  // The same number in two files.
  const auto save = [](int gold) {
    Main().m_nGoldNum = ChallengeManager::Inst().m_pChallengeData.m_nOwedCupGold = gold;
    Player().SaveData();
  };
  KeepNewHand(5);
  save(kFirstGold);
  // The hand does not change below, so its file has to read the same after each kill, even though
  // every save covers it too.
  const std::string hand_file = FileOf(SolitaireCard);

  for (int round = 0; round < kKills; ++round) {
    int saved_golds[2];
    ASSERT_EQ(pipe(saved_golds), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      alarm(10);  // never outlive a test that died
      for (int gold = kFirstGold + round;; ++gold) {
        save(gold);
        if (write(saved_golds[1], &gold, sizeof gold) != sizeof gold) _exit(1);
      }
    }
    // With the parent's copy closed, the read below ends instead of hanging if the saver dies
    // before it reports a number.
    close(saved_golds[1]);
    // However slowly the saver runs, the kill comes after a whole save, and each round a little later.
    int saved = 0;
    ASSERT_EQ(read(saved_golds[0], &saved, sizeof saved), sizeof saved) << round;
    // The delay grows from 0 in the first round to 299 * 50 = 14950 microseconds in the last,
    // which spreads the kills over different moments of a save.
    usleep(round * 50);
    kill(saver, SIGKILL);
    // Returns once the saver is gone, so none of its writes can fall between the checks below.
    waitpid(saver, nullptr, 0);
    close(saved_golds[0]);

    const auto main = Store().LoadData<SolitaireMainData>(SolitaireData);
    // Only the first number of the round is read, 1000 in round 0. The saver may have got further
    // before the kill, so a larger number is fine, but a smaller one would mean that a finished
    // save was lost.
    ASSERT_TRUE(main && main->m_nGoldNum >= saved) << round;
    ASSERT_EQ(FileOf(SolitaireCard), hand_file) << round;
    ASSERT_EQ(Store().LoadData<::ChallengeData>(VHSaveDataType::ChallengeData)->m_nOwedCupGold,
              main->m_nGoldNum)
        << round;
  }
}

TEST_F(SaveTest, ASetThatTheDiskCutsShortIsWholeAtTheNextStartAndFinishedOnceThereIsRoom) {
  // The same number in two files.
  const auto save = [](int gold) {
    Main().m_nGoldNum = ChallengeManager::Inst().m_pChallengeData.m_nOwedCupGold = gold;
    Player().SaveData();
  };
  // As the next start finds them.
  const auto golds = [this] {
    Reload();
    return std::pair(Store().LoadData<SolitaireMainData>(SolitaireData)->m_nGoldNum,
                     Store().LoadData<::ChallengeData>(VHSaveDataType::ChallengeData)->m_nOwedCupGold);
  };
  save(100);
  const std::string blocked = VHSaveData::PathOf(VHSaveDataType::ChallengeData) + ".tmp";
  files::MakeFolder(blocked);  // room for the journal and all but this file
  save(200);
  // The challenge file could not be replaced and still has 100, so its 200 must come from the
  // journal.
  EXPECT_EQ(golds(), std::pair(200, 200));

  // Saved alone, and later in a set of its own, while the file is still blocked.
  Player().AddGold(5);
  // If the journal still has the main record with 200, that older copy must not win over the 205
  // saved here.
  Store().SaveData(SolitaireData, Player().m_pSolitaireMainData);
  EXPECT_EQ(golds(), std::pair(205, 200));
  Player().AddGold(5);
  // This set leaves out the challenge record, whose 200 is still waiting for its file. Starting a
  // new journal must not drop it.
  Store().BeginSet();
  Store().SaveData(SolitaireData, Player().m_pSolitaireMainData);
  Store().SaveData(ThemeMainData, Themes().pThemeData);
  Store().EndSet();
  EXPECT_EQ(golds(), std::pair(210, 200));

  files::Delete(blocked);
  // With the folder gone, this start and the save after it can finish the waiting record, and then
  // the journal has to disappear.
  Reload();
  Store().SaveData(ThemeMainData, Themes().pThemeData);
  EXPECT_EQ(golds(), std::pair(210, 200));
  EXPECT_FALSE(files::Exists(folder.PathOf("saves/journal")));
}

// A journal deciphers with the game's key, yet its line for the main record is no such record.
TEST_F(SaveTest, AJournalLineThatIsNoWholeRecordLeavesTheFileAndIsKeptAside) {
  Player().AddGold(300);
  Player().SaveData();
  const std::string main_file = FileOf(SolitaireData);
  const std::string journal = folder.PathOf("saves/journal");
  // An object without the fields, a text that is cut off, an array, and a whole record of another
  // type.
  for (const std::string& json :
       std::vector<std::string>{"{}", "{\"m_nGoldNum\": 5", "[1, 2]", ToJson(*Themes().pThemeData)}) {
    SCOPED_TRACE(json);
    ASSERT_TRUE(files::Write(journal, EncryptionTool::EncryptString(json, Store().key) + "\n\n"));
    Reload();
    EXPECT_EQ(Player().GetGoldNum(), 300);
    EXPECT_EQ(FileOf(SolitaireData), main_file);
    EXPECT_FALSE(files::Exists(journal));
    EXPECT_EQ(files::Read(journal + ".unreadable"),
              EncryptionTool::EncryptString(json, Store().key) + "\n\n");
    EXPECT_TRUE(log.Contains("The journal holds no whole record for"));
    // Removed so that the next round cannot pass on the copy this one left.
    files::Delete(journal + ".unreadable");
  }
}

TEST_F(SaveTest, ARecordSavedInAStepWaitsForTheRestOfThatStep) {
  MainLoop::Inst().Post(Store(), [] {
    Themes().SaveData();
    EXPECT_EQ(FileOf(ThemeMainData), "");
  });
  Step(1);
  EXPECT_NE(FileOf(ThemeMainData), "");

  // The clear follows the request to save within one step, so the waiting save must not bring the
  // file back when the step ends.
  MainLoop::Inst().Post(Store(), [] {
    Themes().SaveData();
    Store().ClearAllData();
  });
  Step(1);
  EXPECT_EQ(FileOf(ThemeMainData), "");
}

// A grant asks for its own save: every record, at the end of its step, in one set with what else the step
// changed, and once however many grants the step made. A step that grants nothing saves nothing.
TEST_F(SaveTest, AGrantIsSavedWithTheRestOfItsStepOnce) {
  int sets = 0;
  Store().on_saved.Add(Store(), [&sets] { ++sets; });
  MainLoop::Inst().Post(Store(), [] {
    Player().AddGold(40);
    Player().AddGoldChangeNum(60);
    Themes().UnlockThemeItemByTypeAndId(EThemeType::GameBG, 14);
    EXPECT_EQ(FileOf(SolitaireData), "");
  });
  Step(1);
  EXPECT_EQ(sets, 1);
  Step(1);
  EXPECT_EQ(sets, 1);

  Reload();  // as after a kill
  EXPECT_EQ(Player().GetGoldNum(), 40);
  EXPECT_EQ(Player().GetGoldChangeNum(), 60);
  EXPECT_TRUE(Themes().CheckThemeItemIsUnlockedByTypeAndId(EThemeType::GameBG, 14));
}

TEST_F(SaveTest, ClearingWipesTheSavesFolderAndNothingElse) {
  Player().AddGold(50);
  Player().SaveData();
  files::MakeFolder(folder.PathOf("saves/a/b"));
  files::Write(folder.PathOf("beside"), "kept");
  Store().ClearAllData();
  EXPECT_THAT(files::List(folder.PathOf("saves")), testing::IsEmpty());
  EXPECT_TRUE(files::Exists(folder.PathOf("beside")));
  // Clearing touches the disk only; the record in memory keeps its gold.
  EXPECT_EQ(Player().GetGoldNum(), 50);
}

}  // namespace
