/*
 * Sets the defaults of a new record that depend on the clock and the device, and brings stored
 * values back into range. Repair returns true whatever it had to change.
 */
#include "frame/player/solitaire_main_data.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "frame/player/language.h"
#include "frame/save/counters.h"

using namespace DataConstant;

namespace {

constexpr char kBrandThatStartsSilent[] = "MOTOROLA";

void RepairLevel(int& level, int last) {
  // With a last level of 1600, a stored 0 becomes 1 and 1601 becomes 51, where play also goes on
  // after the last level.
  RepairRange(level, 1, last, level < 1 ? 1 : SolitaireMainData::kFirstRepeatedLevel);
}

}  // namespace

// Today's midnight has already passed, so the first CheckEveryDayTime on a new record starts a day
// at once.
SolitaireMainData::SolitaireMainData()
    : m_pEveryDayTime(DateTime::Today()),
      m_bIsEffect(ToUpper(Device::Inst().brand) != kBrandThatStartsSilent) {}

bool SolitaireMainData::Repair() {
  RepairCounters(m_nPlayNum_1Card, m_nPlayNum_3Card, m_nPlayNum_Challeng, m_nStarsNum, m_nCurStarsNum,
                 m_nStarsChangeNum, m_nGoldNum, m_nGoldChangeNum, m_nMagicNum, m_nMagicChangeNum,
                 m_nWinCard1Num, m_nWinCard3Num, m_nWinCh1Num, m_nWinNumToday, m_dEveryDayBestScore,
                 m_nLastShowEvaluateLevel);
  RepairLevel(m_pUseLevelId_1Card, kLastDrawOneLevel);
  RepairLevel(m_pUseLevelId_3Card, kLastDrawThreeLevel);
  RepairRange(m_eHelpStatusType, kHelpStatusType_None, kHelpStatusType_Cooming, kHelpStatusType_New);
  // None makes UserData::LoadData choose a language again from the system's.
  if (!HasTexts(m_eVHCountryNum)) m_eVHCountryNum = kVHCountryNum_None;
  return true;
}
