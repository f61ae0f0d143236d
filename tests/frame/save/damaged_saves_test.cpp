/*
 * Feeds the game saves that are unreadable, cut short, altered or filled with impossible values,
 * and checks that the player loses no more than the bad part. Whole files are written through the
 * save fixture and loaded by Reload, while ForEachMistyping works on JSON in memory and puts one
 * wrong value at a time into a sound document. The last two tests then go on playing with whatever
 * was accepted, since a value may load well and still break a later sum or move.
 */
#include <gmock/gmock.h>

#include "frame/save/save_fixture.h"
#include "home/rewards/reward_manager.h"

namespace {

using enum VHSaveDataType;
using DamagedSaveTest = SaveTest;

// Puts each kind of wrong value in each place of `root`, but for the middle of long lists and maps.
void ForEachMistyping(const JsonValue& root, JsonValue& place,
                      const std::function<void(std::string)>& check) {
  // place lies inside root, so each dump of root is the whole document with this one value
  // replaced.
  const JsonValue original = place;
  for (const char* wrong : {"null", "\"x\"", "[{}]", "-1", "14", "2147483647", "-9999999999", "1e38"}) {
    place = JsonValue::Parse(wrong);
    // A freshly parsed value has no key. Without the old name the field would be written wrongly
    // and the test would miss its target.
    place.name = original.name;
    check(root.Dump());
  }
  // Put back before going deeper, so that each document has exactly one wrong value.
  place = original;
  const bool is_record = !place.children.empty() && place.children[0].name.starts_with("m_");
  for (JsonValue& child : place.children) {
    // A record, known by a first key that starts with "m_", is walked through field by field. In
    // other lists and maps only the first element is entered, which keeps the number of runs
    // small.
    if (is_record || &child == &place.children[0]) ForEachMistyping(root, child, check);
  }
}

void ForEachMistyping(std::string_view json, const std::function<void(std::string)>& check) {
  JsonValue root = JsonValue::Parse(json);
  ForEachMistyping(root, root, check);
}

TEST_F(DamagedSaveTest, AnUnreadableFileIsKeptAsideAndThePlayerStartsAfresh) {
  // These fail at different stages: some cannot be deciphered at all, others decipher to JSON that
  // is cut short or is not a record.
  const std::string unreadable[] = {
      EncryptionTool::EncryptString(R"({"m_nGoldNum":5})", "00000000000"),
      EncryptionTool::EncryptString(R"({"m_nGoldNum":5)", Store().key),
      EncryptionTool::EncryptString("[5]", Store().key),
      "not Base64!",
      "=",
  };
  for (const std::string& contents : unreadable) {
    PutFile(SolitaireData, contents);
    Reload();
    EXPECT_EQ(Player().GetGoldNum(), 0);
    // Overwrites the save file, so the bad contents survive only if they were set aside before.
    // All five must be found at the end, so the copies may not replace one another either.
    Player().SaveData();
  }
  EXPECT_TRUE(log.Contains("DecryptString failed. return empty string."));
  EXPECT_TRUE(log.Contains("SolitaireData.json.unreadable"));
  std::vector<std::string> kept;
  for (const std::string& path : files::List(folder.PathOf("saves"))) kept.push_back(*files::Read(path));
  EXPECT_THAT(kept, testing::IsSupersetOf(unreadable));
}

TEST_F(DamagedSaveTest, AnEmptyFileIsNoError) {
  PutFile(SolitaireData, "");
  EXPECT_FALSE(Store().LoadData<SolitaireMainData>(SolitaireData));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(DamagedSaveTest, ATruncatedOrBitFlippedFileGivesASoundRecordOrNone) {
  Player().SaveData();
  const std::string whole = FileOf(SolitaireData);
  // Steps of 37 sample the file, as trying every position would take long. The same step varies
  // the flipped bit: position 37 flips bit 5, position 74 bit 2.
  for (size_t at = 0; at < whole.size(); at += 37) {
    PutFile(SolitaireData, whole.substr(0, at));
    EXPECT_FALSE(Store().LoadData<SolitaireMainData>(SolitaireData)) << at;

    std::string flipped = whole;
    flipped[at] ^= static_cast<char>(1 << at % 8);
    PutFile(SolitaireData, flipped);
    // An intact record and a new one both hold 3 here, so the check accepts either, but not a
    // record with a damaged number.
    EXPECT_EQ(Store().LoadOrNew<SolitaireMainData>(SolitaireData)->m_nMagicNum, 3) << at;
  }
}

TEST_F(DamagedSaveTest, ABadValueCostsNothingButItself) {
  // Spoils one card of the draw-one hand. The second hand is dealt after the change of mode, so it
  // goes to the draw-three slot and must survive its neighbour.
  KeepNewHand(3).Top(piles::kStock)->m_eCardNumType = DataConstant::kCardNumTypes_None;
  Player().SetDrawType(EDrawType::Draw3Cfg);
  KeepNewHand(3);
  Player().SaveData();
  // Replaces the main record that was just saved, while the hands remain in their own file. Gold
  // is the sound value here and must come through.
  PutJson(SolitaireData, R"({"m_nGoldNum":900,"m_nMagicNum":-4,"m_pStatisticsData_Nor_1":null,)"
                         R"("m_pUseLevelId_1Card":0,"m_pUseLevelId_3Card":761,"m_eVHCountryNum":13})");
  PutJson(ThemeMainData, R"({"m_nGameBgType":16,"m_nCardBgType":2,"m_pGameBgUnlocked":[4,99,5],)"
                         R"("m_pGameBgShowRed":{"99":true}})");
  Reload();

  EXPECT_FALSE(Player().m_pSolitaireCardData->m_GameData_Nor_1);
  EXPECT_TRUE(Player().m_pSolitaireCardData->m_GameData_Nor_3);
  EXPECT_EQ(Player().GetGoldNum(), 900);
  EXPECT_EQ(Player().GetMagicNum(), 0);
  EXPECT_EQ(Main().m_pUseLevelId_1Card, 1);
  // 761 is one past the last draw-three deal, so the counter goes to 51.
  EXPECT_EQ(Main().m_pUseLevelId_3Card, 51);
  EXPECT_EQ(Player().GetVHCountryNum(), DataConstant::kVHCountryNum_En);
  EXPECT_EQ(Themes().GetThemeGameBg(), EThemeGameBG::ThemeGameBG_0);
  EXPECT_EQ(Themes().GetThemeCardBg(), EThemeCardBG::ThemeCardBG_2);
  // Only the unknown 99 is dropped from the list, and its red mark goes too, which leaves nothing
  // to show.
  EXPECT_THAT(Themes().pThemeData->m_pGameBgUnlocked, testing::ElementsAre(4, 5));
  EXPECT_FALSE(Themes().GetGameBgBtnCanShowRedAll());
}

// Values of the right kind, enciphered with the game's key, that no play could have led to.
TEST_F(DamagedSaveTest, AValueOutOfItsRangeCostsNothingButItself) {
  KeepNewHand(3).m_nLevelId = 2147483647;
  Player().SetDrawType(EDrawType::Draw3Cfg);
  KeepNewHand(3).m_nLevelId = 7;  // a draw-one level
  Player().AddGold(500);
  // Owed rewards are pairs of kind and amount. The negative one must be ignored, so gold stays at
  // 500, while the second adds 3 to the 3 a new player has.
  Main().m_pOwedRewards = "1,-400|2,3";
  StatisticsData& statistics = Main().m_pStatisticsData_Nor_1;
  statistics.m_nMinMoves = statistics.m_nHighMoves = statistics.m_nMinScore = -5;
  statistics.m_nHighScore = -1;
  Player().SaveData();
  Reload();

  EXPECT_FALSE(Player().m_pSolitaireCardData->m_GameData_Nor_1);
  EXPECT_FALSE(Player().m_pSolitaireCardData->m_GameData_Nor_3);
  const StatisticsData& read = Main().m_pStatisticsData_Nor_1;
  EXPECT_THAT((std::vector{read.m_nMinMoves, read.m_nHighMoves, read.m_nMinScore, read.m_nHighScore}),
              testing::Each(0));
  RewardManager::Inst().GrantOwedRewards();
  EXPECT_EQ(Player().GetGoldNum(), 500);
  EXPECT_EQ(Player().GetMagicNum(), 6);
}

TEST_F(DamagedSaveTest, ThePlayerCanGoOnWinningWithAnyValueInTheMainRecord) {
  ForEachMistyping(ToJson(Main()), [](const std::string& json) {
    Main() = {};
    // The result is ignored on purpose: even after a refused document the record must be fit to
    // play with.
    FromJson(json, Main());
    Player().CheckEveryDayTime();
    for (const bool draw_three : {false, true}) {
      Player().Set3CardPattern(draw_three);
      Player().ResetDrawType();
      Player().SetStatisticsData(draw_three, 5000, 120, 80, /*is_challenge=*/false);
      Player().AddPlayNum(false);
      EXPECT_GT(Player().GetLevelId(), 0) << json;
    }
    Player().AddGold(40);
    // Holds for every loaded amount: a negative one must not eat into the 40, and the largest int
    // must not overflow.
    EXPECT_GE(Player().GetGoldNum(), 40) << json;
    // One win was recorded in each pass of the loop above, hence at least 2.
    EXPECT_GE(Player().GetAllWinNum(), 2) << json;
  });
}

TEST_F(DamagedSaveTest, AHandWithAnyValueIsDroppedOrCanBePlayedAndUndone) {
  ForEachMistyping(ToJson(KeepNewHand(4)), [](const std::string& json) {
    GameData hand;
    // Refusing a hand is a valid outcome. One that is accepted must bear more time and score,
    // three moves and their undoing, and still be lawful.
    if (!FromJson(json, hand)) return;
    hand.AddTimeNum(1);
    hand.AddScoreNum(100);
    Play(hand, 3);
    UndoAll(hand);
    EXPECT_TRUE(hand.IsLawful()) << json;
  });
}

}  // namespace
