#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "frame/save/record_fields.h"

// The cloud copy of a player's main progress.
struct RemoteData {
  int m_nPlayNum_1Card = 0;
  int m_nPlayNum_3Card = 0;
  int m_nPlayNum_Challeng = 0;
  int m_nGoldNum = 0;
  int m_nMagicNum = 0;
  int m_nWinCard1Num = 0;
  int m_nWinCard3Num = 0;
  int m_nWinCh1Num = 0;
  bool m_bRemoveAD = false;
  std::string m_pChallengeData;  // see EncodeChallengeDays
  bool m_bIsFirstRound = false;
  // What is unlocked; see EncodeIds.
  std::string m_pThemeBg;
  std::string m_pThemeCardBg;
  std::string m_pThemeCardFg;
  std::string m_pThemeGameEff;
  std::string m_pThemeCardClickEff;
  int m_nLastShowEvaluateLevel = 0;
  std::int64_t saveTimeTick = 0;  // Unix seconds

  RECORD_FIELDS(m_nPlayNum_1Card, m_nPlayNum_3Card, m_nPlayNum_Challeng, m_nGoldNum, m_nMagicNum,
                m_nWinCard1Num, m_nWinCard3Num, m_nWinCh1Num, m_bRemoveAD, m_pChallengeData, m_bIsFirstRound,
                m_pThemeBg, m_pThemeCardBg, m_pThemeCardFg, m_pThemeGameEff, m_pThemeCardClickEff,
                m_nLastShowEvaluateLevel, saveTimeTick)

  // Nothing when any field is unusable: unlike a save file, half a document is worse than none.
  static std::optional<RemoteData> Parse(std::string_view document);
};

// "0-3-12-"
std::string EncodeIds(const std::vector<int>& ids);
std::optional<std::vector<int>> DecodeIds(std::string_view text);

// Which of each day's three levels are completed. "2024/03/07-0-1-0-"; a day without any is left out.
using ChallengeDays = std::map<DateTime, std::array<bool, 3>>;
std::string EncodeChallengeDays(const ChallengeDays& days);
std::optional<ChallengeDays> DecodeChallengeDays(std::string_view text);
