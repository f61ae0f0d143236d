/*
 * Moves the player's progress between the local records and one document in the cloud database. A
 * read fills m_pRemoteData, and the comparisons and both copy directions work on that cached copy,
 * so a read must have succeeded before them. UseCurLocalData writes the local state over the copy
 * and saves it; UseRemoteData does the reverse and has the home screen refreshed. Whether the
 * cloud holds more progress is judged by six play and win counts, not by gold or the time of
 * saving.
 */
#include "frame/cloud/game_save_data_manager.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/save/record.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_manager.h"
#include "home/themes/theme_layer_manager.h"
#include "services/account/firebase_auth_manager.h"
#include "services/provider.h"

namespace {

constexpr char kAccountIdKey[] = "AccountId";

// Pairs each encoded text in the cloud copy with its list of unlocked ids. CopyUp and CopyDown
// both walk this table, so a new pair here is carried both ways.
constexpr std::pair<std::string RemoteData::*, std::vector<int> ThemeMainData::*> kThemeLists[] = {
    {&RemoteData::m_pThemeBg, &ThemeMainData::m_pGameBgUnlocked},
    {&RemoteData::m_pThemeCardBg, &ThemeMainData::m_pCardBgUnlocked},
    {&RemoteData::m_pThemeCardFg, &ThemeMainData::m_pCardFaceUnlocked},
    {&RemoteData::m_pThemeGameEff, &ThemeMainData::m_pGameEffectUnlocked},
    {&RemoteData::m_pThemeCardClickEff, &ThemeMainData::m_pCardClickEffectUnlocked},
};

SolitaireMainData& Local() { return *UserData::Instance().m_pSolitaireMainData; }
ThemeMainData* Themes() { return ThemeLayerManager::Inst().pThemeData.get(); }

// The main record and the cloud copy give these fields the same names.
std::array<int, 6> CountsOf(const auto& data) {
  // Two of these arrays are compared place by place, so the order must be the same for both
  // records, as this shared body ensures.
  return {data.m_nPlayNum_1Card, data.m_nPlayNum_3Card, data.m_nPlayNum_Challeng,
          data.m_nWinCard1Num,   data.m_nWinCard3Num,   data.m_nWinCh1Num};
}

void CopyMainFields(const auto& from, auto& to) {
  to.m_nPlayNum_1Card = from.m_nPlayNum_1Card;
  to.m_nPlayNum_3Card = from.m_nPlayNum_3Card;
  to.m_nPlayNum_Challeng = from.m_nPlayNum_Challeng;
  to.m_nGoldNum = from.m_nGoldNum;
  to.m_nMagicNum = from.m_nMagicNum;
  to.m_nWinCard1Num = from.m_nWinCard1Num;
  to.m_nWinCard3Num = from.m_nWinCard3Num;
  to.m_nWinCh1Num = from.m_nWinCh1Num;
  to.m_nLastShowEvaluateLevel = from.m_nLastShowEvaluateLevel;
  // Joined, not assigned: once either side has the ads removed, the target keeps that, even when
  // the source says false.
  to.m_bRemoveAD |= from.m_bRemoveAD;
}

ChallengeDays PlayedDays() {
  constexpr auto kWon = EChallengeLevelState::Completed;
  ChallengeDays days;
  for (const auto& [date, day] : ChallengeManager::Inst().m_pChallengeData.m_pAllChallengeDayInfos) {
    // Only completed levels travel; any other state of a level counts as not won.
    days[date] = {day.m_eDayChall1State == kWon, day.m_eDayChall2State == kWon,
                  day.m_eDayChall3State == kWon};
  }
  return days;
}

void ReplacePlayedDays(const ChallengeDays& days) {
  ChallengeData& calendar = ChallengeManager::Inst().m_pChallengeData;
  // Without this, days that exist only locally would survive beside those from the cloud.
  calendar.m_pAllChallengeDayInfos.clear();
  for (const auto& [date, won] : days) {
    ChallengeDayInfo& day = calendar.GetChallengeDayInfoByDateTime(date);
    for (int level = 0; level < std::ssize(won); ++level) {
      if (won[level]) day.CompleteLevel(EChallengeType{level});
    }
  }
}

void CopyUp(RemoteData& remote) {
  CopyMainFields(Local(), remote);
  remote.m_pChallengeData = EncodeChallengeDays(PlayedDays());
  remote.m_bIsFirstRound = DailyBonusManager::Inst().IsFirstWeekRound();
  // While no theme data is loaded, the texts in the copy stay as they were read, so the upload
  // does not wipe them.
  if (const ThemeMainData* themes = Themes()) {
    for (const auto& [text, list] : kThemeLists) remote.*text = EncodeIds(themes->*list);
  }
}

void CopyDown(const RemoteData& remote) {
  CopyMainFields(remote, Local());
  ReplacePlayedDays(DecodeChallengeDays(remote.m_pChallengeData).value());
  DailyBonusManager::Inst().m_pDailyBonusData.m_bIsFirstRound = remote.m_bIsFirstRound;
  if (ThemeMainData* themes = Themes()) {
    for (const auto& [text, list] : kThemeLists) themes->*list = DecodeIds(remote.*text).value();
    themes->Repair();  // another version of the game may know items that this one does not
  }
}

}  // namespace

void GameSaveDataManager::Initialize() {
  m_pRemoteDB = &Provider<CloudDatabase>::Get();
  m_accountId = Preferences::Inst().GetString(kAccountIdKey);
}

void GameSaveDataManager::AccountId(const std::string& id) {
  if (!IsInitialized()) return;
  m_accountId = id;
  m_pRemoteData.reset();  // it may be another account's
  Preferences::Inst().SetString(kAccountIdKey, id);
}

void GameSaveDataManager::UploadIfSignedIn() {
  if (!FirebaseAuthManager::Inst().IsSignedIn()) return;
  // The read comes first because IsRemoteAhead needs the copy. Nothing is uploaded while any count
  // in the cloud is higher than here.
  ReadDataFromRemote(*this, [this](bool succeeded) {
    if (succeeded && !IsRemoteAhead()) UseCurLocalData(*this, [](bool) {});
  });
}

void GameSaveDataManager::ReadDataFromRemote(const Object& owner, Done done) {
  if (!IsInitialized()) return;
  done = Guard(owner, std::move(done));
  m_pRemoteDB->Read(Path(), *this, [this, done](bool succeeded, const std::optional<std::string>& document) {
    m_pRemoteData.reset();
    has_document_ = document.has_value();
    // A missing document is no failure: it yields a blank copy, with has_document_ false to tell
    // the two apart. A document that does not parse leaves no copy, and the caller is told false.
    if (succeeded) m_pRemoteData = document ? RemoteData::Parse(*document) : RemoteData();
    if (succeeded && !m_pRemoteData) Log::Error("The cloud document cannot be read");
    done(m_pRemoteData.has_value());
  });
}

bool GameSaveDataManager::IsLocalAndRemoteIsSame() const {
  return m_pRemoteData && CountsOf(*m_pRemoteData) == CountsOf(Local()) &&
         m_pRemoteData->m_bRemoveAD == Local().m_bRemoveAD;
}

bool GameSaveDataManager::IsRemoteAhead() const {
  // One higher count is enough. With plays of 10 in the cloud against 12 here, but wins of 4
  // against 3, the cloud is ahead although it has fewer plays. The copy must exist; both callers
  // in this file make sure of it first.
  return !std::ranges::equal(CountsOf(*m_pRemoteData), CountsOf(Local()), std::less_equal());
}

bool GameSaveDataManager::IsCanUseLocalDirect() const {
  if (!m_pRemoteData) return false;
  // With no document there is nothing to overwrite. Otherwise the local state must be behind in no
  // count and must bring something new: a higher count, or removed ads that the cloud lacks.
  if (!has_document_) return true;
  if (IsRemoteAhead()) return false;
  return CountsOf(*m_pRemoteData) != CountsOf(Local()) ||
         (Local().m_bRemoveAD && !m_pRemoteData->m_bRemoveAD);
}

void GameSaveDataManager::UseCurLocalData(const Object& owner, Done done) {
  if (!IsInitialized()) return;
  if (!m_pRemoteData) return done(false);
  CopyUp(*m_pRemoteData);
  m_pRemoteData->saveTimeTick = DateTime::Now().ToUnixSeconds();
  SaveDataToRemote(owner, std::move(done));
}

void GameSaveDataManager::SaveDataToRemote(const Object& owner, Done done) {
  done = Guard(owner, std::move(done));
  m_pRemoteDB->Write(Path(), ToJson(*m_pRemoteData), *this, [this, done](bool succeeded) {
    // A failed write proves nothing about an earlier document, so the flag is only ever raised
    // here.
    has_document_ = has_document_ || succeeded;
    done(succeeded);
  });
}

bool GameSaveDataManager::UseRemoteData() {
  if (!HasRemoteDocument()) return false;
  CopyDown(*m_pRemoteData);
  // Sent after the copy, so that listeners read the new values.
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
  return true;
}

void GameSaveDataManager::DeleteRemoteData(const Object& owner, Done done) {
  if (!IsInitialized()) return;
  // Signed out, there is no account document to remove, so the caller is told of success.
  if (!FirebaseAuthManager::Inst().IsSignedIn()) return done(true);
  m_pRemoteDB->Delete(Path(), *this, Guard(owner, std::move(done)));
}
