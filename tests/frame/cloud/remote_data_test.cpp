/*
 * Pins the text forms of the player's remote record: id lists, challenge days and the JSON
 * document that holds them. Text must decode to the expected values and encode back unchanged.
 */
#include "frame/cloud/remote_data.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"

namespace {

TEST(RemoteDataTest, ListsAndDaysKeepTheirWrittenForm) {
  // Each number is followed by a dash, the last one included.
  EXPECT_EQ(EncodeIds({0, 3, 12}), "0-3-12-");
  EXPECT_EQ(DecodeIds("0-3-12-"), (std::vector{0, 3, 12}));
  EXPECT_EQ(DecodeIds(""), std::vector<int>());

  constexpr char kText[] = "2024/03/07-0-1-0-2024/03/08-1-1-1-";
  ChallengeDays days = {{DateTime(2024, 3, 7), {false, true, false}},
                        {DateTime(2024, 3, 8), {true, true, true}}};
  EXPECT_EQ(DecodeChallengeDays(kText), days);
  // A day without any flag set is not written, so the text stays the same.
  days[DateTime(2024, 3, 9)] = {};
  EXPECT_EQ(EncodeChallengeDays(days), kText);
}

TEST(RemoteDataTest, OneBadFieldSpoilsTheDocument) {
  const LogCapture quiet;
  EXPECT_EQ(RemoteData::Parse(R"({"m_nGoldNum": 7, "newer": [1]})").value().m_nGoldNum, 7);
  for (const char* document :
       {"", "[]", R"({"m_nGoldNum": 7)", R"({"m_nGoldNum": "many"})", R"({"m_nGoldNum": -1})",
        R"({"m_nWinCard1Num": 9000000000})", R"({"m_pThemeCardFg": "1-x-"})",
        R"({"m_pChallengeData": "2024/03/07-0-1-"})", R"({"m_pChallengeData": "2023/02/29-0-1-0-"})",
        R"({"m_pChallengeData": "2024/03/07-0-7-0-"})"}) {
    EXPECT_FALSE(RemoteData::Parse(document)) << document;
  }
}

}  // namespace
