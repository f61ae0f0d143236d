// Which hand comes next, and which is kept.

#include "events/travel/activity_vayren_manager.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "game/deals/deal_tables.h"
#include "game/rules/game_data.h"
#include "home/challenge/challenge_manager.h"

using namespace DataConstant;

namespace {

constexpr int kLastCountryLevel = 20;
// Puts the draw-three levels at 10001 to 10760, clear of the draw-one levels 1 to 1600 and of the
// country variants above 50100.
constexpr int kDrawThreeIdBase = 10000;

// What a country adds to a draw-one level for its own variant of the deal.
int IdBaseOf(LevelCountryType country) {
  switch (country) {
    case kLevelCountryType_Pt: return 50100;
    case kLevelCountryType_Ch: return 50200;
    case kLevelCountryType_De: return 50300;
    case kLevelCountryType_Id: return 50400;
    case kLevelCountryType_In: return 50500;
    case kLevelCountryType_Mx: return 50600;
    case kLevelCountryType_Ph: return 50700;
    case kLevelCountryType_Pl: return 50800;
    case kLevelCountryType_Ru: return 50900;
    case kLevelCountryType_Us: return 51000;
    case kLevelCountryType_Jp: return 51100;
    // With nothing added, the variant's id is the level itself.
    default: return 0;
  }
}

LevelCountryType CountryOf(VHCountryNum language) {
  switch (language) {
    case kVHCountryNum_Zh:
    case kVHCountryNum_Zht: return kLevelCountryType_Ch;
    case kVHCountryNum_En: return kLevelCountryType_Us;
    case kVHCountryNum_De: return kLevelCountryType_De;
    default: return kLevelCountryType_None;
  }
}

// Draw one goes 1599, 1600, 51, so levels 1 to 50 are left out of the repeats.
void Advance(int& level, int last) {
  level = level < last ? level + 1 : SolitaireMainData::kFirstRepeatedLevel;
}

}  // namespace

void UserData::ResetDrawType() {
  eDrawType = Get3CardSetPattern() ? EDrawType::Draw3Cfg : EDrawType::Draw1Cfg;
}

// Rests on the order of EDrawType: the modes from Draw1Cfg to ChallengeCfg must stay together,
// with no travel mode between them.
bool UserData::IsNormalDrawType() const {
  return eDrawType >= EDrawType::Draw1Cfg && eDrawType <= EDrawType::ChallengeCfg;
}

// A travel mode fixes the answer itself, a challenge asks its manager, and the ordinary modes
// follow the setting rather than eDrawType.
bool UserData::Get3CardPattern() const {
  switch (eDrawType) {
    case EDrawType::TravelDraw1SimpleCfg:
    case EDrawType::TravelDraw1CommonCfg:
    case EDrawType::TravelDraw1HardCfg:
    case EDrawType::TravelDraw1Hard2Cfg: return false;
    case EDrawType::TravelDraw3SimpleCfg:
    case EDrawType::TravelDraw3CommonCfg:
    case EDrawType::TravelDraw3HardCfg:
    case EDrawType::TravelDraw3Hard2Cfg: return true;
    case EDrawType::ChallengeCfg: return ChallengeManager::Inst().Is3CardPattern();
    default: return Get3CardSetPattern();
  }
}

// Gives the id of the deal, not the stored level: draw-three level 5 is 10005. Outside the
// ordinary and challenge modes it is 1 unless a travel level is being played.
int UserData::GetLevelId() {
  if (eDrawType == EDrawType::Draw1Cfg) return GetDrawOneLevelId();
  if (eDrawType == EDrawType::Draw3Cfg) return SaturatingAdd(Main().m_pUseLevelId_3Card, kDrawThreeIdBase);
  if (eDrawType == EDrawType::ChallengeCfg) return ChallengeManager::Inst().GetCurLevelId();
  const ActivityVayrenManager& travel = ActivityVayrenManager::Inst();
  return travel.IsActivityVayrenLevelPlaying() ? travel.GetCurLevelId() : 1;
}

int UserData::GetDrawOneLevelId() {
  const int level = Main().m_pUseLevelId_1Card;
  // Only levels 1 to 20 look for a country's variant. Level 7 with kLevelCountryType_Us asks for
  // 51007 and falls back to 7 if the table has no such deal.
  if (level > kLastCountryLevel) return level;
  const int variant = level + IdBaseOf(GetLevelLanguage());
  return Draw1Cfg::GetLevelCfgOfId(variant).empty() ? level : variant;
}

LevelCountryType UserData::GetLevelLanguage() {
  // A country once found stays, so a later change of language does not swap the deals. A language
  // without a country gives None and is looked up again at the next call.
  if (eLevelCountryType == kLevelCountryType_None) eLevelCountryType = CountryOf(GetVHCountryNum());
  return eLevelCountryType;
}

// Takes the plain level, without the base that GetLevelId adds: 5 for draw three, not 10005. Modes
// other than the two ordinary ones ignore it.
void UserData::SetLevelId(int level_id) {
  if (level_id <= 0) return;
  if (eDrawType == EDrawType::Draw1Cfg) Changed().m_pUseLevelId_1Card = level_id;
  if (eDrawType == EDrawType::Draw3Cfg) Changed().m_pUseLevelId_3Card = level_id;
}

// Goes by the setting, not by eDrawType. A challenge is only counted here; its level does not
// move.
void UserData::AddPlayNum(bool is_challenge) {
  if (is_challenge) {
    Add(Main().m_nPlayNum_Challeng, 1);
  } else if (Get3CardSetPattern()) {
    Add(Main().m_nPlayNum_3Card, 1);
    // Advance marks nothing itself. The Add above has asked for a save, which comes at the end of
    // the step and so takes the new level too.
    Advance(Main().m_pUseLevelId_3Card, SolitaireMainData::kLastDrawThreeLevel);
  } else {
    Add(Main().m_nPlayNum_1Card, 1);
    Advance(Main().m_pUseLevelId_1Card, SolitaireMainData::kLastDrawOneLevel);
  }
}

// The pointer leads into the current card record, so it must not be kept across LoadData, which
// replaces that record. It is null in a mode that keeps no hand.
std::shared_ptr<GameData>* UserData::HandSlot() const {
  if (eDrawType == EDrawType::Draw1Cfg) return &m_pSolitaireCardData->m_GameData_Nor_1;
  if (eDrawType == EDrawType::Draw3Cfg) return &m_pSolitaireCardData->m_GameData_Nor_3;
  return nullptr;
}

void UserData::SetGaData(std::shared_ptr<GameData> hand) {
  m_bIsDataChange = true;
  // A null hand empties the slot; in a mode without a slot the hand is dropped.
  if (auto* slot = HandSlot()) *slot = std::move(hand);
}

std::shared_ptr<GameData> UserData::GetGameData() const {
  const auto* slot = HandSlot();
  return slot ? *slot : nullptr;
}
