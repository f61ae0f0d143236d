#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "frame/layers/owed_screen.h"
#include "frame/player/solitaire_main_data.h"
#include "game/deals/draw_type.h"

class GameData;
struct SolitaireCardData;

// Everything about the player: the two main records, and the few run-time facts that all screens share.
// Amounts stay between 0 and the largest int. Changes live in memory until SaveData, but for grants.
class UserData : public Singleton<UserData> {
 public:
  static UserData& Instance() { return Inst(); }

  UserData();
  ~UserData() override;

  // The start-up load. Nothing is saved before it, so that defaults never replace a player's files.
  void initData(std::string system_language);
  // Saves every record of the game; one that fails does not stop the rest.
  void SaveData();
  // Asks for SaveData at the end of this step, where it is one set with all that the step changed. Each
  // grant asks for it itself, so that a kill cannot take it: every change of a counter below, bought goods
  // and whatever an event gives.
  void SaveAtStepEnd() { m_bIsSaveAsked = true; }
  void SaveIfAsked();
  // Starts a new day for every feature, once midnight has passed.
  void CheckEveryDayTime();
  void ResetEveryDayTime();

  // Language.
  DataConstant::VHCountryNum GetVHCountryNum() const { return Main().m_eVHCountryNum; }
  void SetVHCountryNum(DataConstant::VHCountryNum language) { Main().m_eVHCountryNum = language; }
  DataConstant::VHCountryNum GetSystemLanguage() const;

  // The mode and level of the hand being started or played.
  EDrawType GetDrawType() const { return eDrawType; }
  void SetDrawType(EDrawType type) { eDrawType = type; }
  void ResetDrawType();
  bool IsNormalDrawType() const;  // not a travel level
  bool Get3CardPattern() const;   // of this hand; the setting is Get3CardSetPattern
  int GetLevelId();
  void SetLevelId(int level_id);
  void AddPlayNum(bool is_challenge);  // moves on to the next level
  DataConstant::LevelCountryType GetLevelLanguage();

  // The hand in progress. Only the two ordinary modes keep one.
  void SetGaData(std::shared_ptr<GameData> hand);
  std::shared_ptr<GameData> GetGameData() const;

  // Gold, magic sticks and stars. Each "change" is what has yet to fly into its counter.
  int GetGoldNum() const { return Main().m_nGoldNum; }
  bool CheckIsGoldEnough(int need) const { return GetGoldNum() >= need; }
  void AddGold(int amount) { Add(Main().m_nGoldNum, amount); }
  int GetGoldChangeNum() const { return Main().m_nGoldChangeNum; }
  void setGoldChangeNum(int amount) { Main().m_nGoldChangeNum = amount; }
  void AddGoldChangeNum(int amount) { Add(Main().m_nGoldChangeNum, amount); }

  int GetMagicNum() const { return Main().m_nMagicNum; }
  void AddMagicNum(int amount);
  int GetMagicChangeNum() const { return Main().m_nMagicChangeNum; }
  void SetMagicChangeNum(int amount) { Main().m_nMagicChangeNum = amount; }
  void AddMagicChangeNum(int amount) { Add(Main().m_nMagicChangeNum, amount); }

  int GetCurStarsNum() const { return Main().m_nCurStarsNum; }
  void AddStars(int amount);
  int GetStartsChangeNum() const { return Main().m_nStarsChangeNum; }
  void SetStartsChangeNum(int amount) { Main().m_nStarsChangeNum = amount; }
  void AddStartsChangeNum(int amount) { Add(Main().m_nStarsChangeNum, amount); }

  // Wins and statistics.
  int GetAllWinNum() const;
  void AddWinNum(EDrawType mode, int wins);
  int GetWinNumToday() const { return Main().m_nWinNumToday; }
  void AddWinNumToday() { Add(Main().m_nWinNumToday, 1); }
  float GetEveryDayBestScore() const { return static_cast<float>(Main().m_dEveryDayBestScore); }
  void SetEveryDayBestScore(float score) { Main().m_dEveryDayBestScore = score; }
  StatisticsData& GetStatisticsData(bool is_3_card, bool is_challenge);
  void SetStatisticsData(bool is_3_card, int score, float time, int moves, bool is_challenge);  // a won hand
  void ResetStatisticsData(bool is_3_card, bool is_challenge);
  // True at each of the rating prompt's marks until the prompt has come up there.
  bool CheckIsShowEvaluate() const;
  void EvaluateShown();
  OwedScreen OwedRatingPrompt() const;
  OwedScreen OwedRules() const;  // with the first hand, and every one after until they have come up

  // Settings.
  bool GetIsBackgroundMusic() const { return Main().m_bIsBackgroundMusic; }
  void SetIsBackgroundMusic(bool on) { Changed().m_bIsBackgroundMusic = on; }
  bool GetIsEffect() const { return Main().m_bIsEffect; }
  void SetIsEffect(bool on) { Changed().m_bIsEffect = on; }
  bool Get3CardSetPattern() const { return Main().m_b3CardPattern; }
  void Set3CardPattern(bool on) { Main().m_b3CardPattern = on; }
  bool GetLeftHanded() const { return Main().m_bLeftHanded; }
  void SetLeftHanded(bool on);
  bool GetQuickCollection() const { return Main().m_bQuickCollection; }
  void SetQuickCollection(bool on) { Main().m_bQuickCollection = on; }
  bool GetAutoHint() const { return Main().m_bAutoHint; }
  void SetAutoHint(bool on) { Main().m_bAutoHint = on; }
  bool GetIQState() const { return Main().m_bIQ; }
  void SetIQState(bool on) { Main().m_bIQ = on; }
  DataConstant::HelpStatusType GetHelpStatusType() const { return Main().m_eHelpStatusType; }
  void SetHelpStatusType(DataConstant::HelpStatusType status) { Main().m_eHelpStatusType = status; }
  bool GetADIsRemoved() const { return Main().m_bRemoveAD; }
  void SetADRemoved() { Changed().m_bRemoveAD = true; }

  // The device, as measured by initData, and what is going on.
  Vec2 GetCanvasSize() const { return m_pCanvasSize; }
  float GetCanvasWidth() const { return m_fCanvasWidth; }
  float GetCanvasHeight() const { return m_fCanvasHeight; }
  bool GetIsBangs() const { return m_bIsBangs; }
  float GetBangsHeight() const { return m_nBangsHeight; }
  bool GetDeviceQualityIsLow() const { return bIsLowQualityDevice; }
  bool GetIsInHomeScene() const { return bIsInHomeScene; }
  void SetIsInHomeScene(bool in_home) { bIsInHomeScene = in_home; }
  bool GetIsNoOperationState() const { return bIsNoOperationState; }
  void SetIsNoOperationState(bool idle) { bIsNoOperationState = idle; }

  // Never null.
  std::unique_ptr<SolitaireMainData> m_pSolitaireMainData;
  std::unique_ptr<SolitaireCardData> m_pSolitaireCardData;

  EDrawType eDrawType = EDrawType::Draw1Cfg;
  DataConstant::LevelCountryType eLevelCountryType = DataConstant::kLevelCountryType_None;
  std::string m_SystemLanguageStr;
  bool bIsLowQualityDevice = false;
  bool bCanSaveData = false;

  float m_fCanvasWidth = 768;
  float m_fCanvasHeight = 1844;
  Vec2 m_pCanvasSize;
  float m_fCanvasHeightScale = 0;  // the reference height over the canvas's
  float ScreeScaleY = 0;           // the screen's height in pixels over the reference height
  bool m_bIsBangs = false;         // the screen has a cut-out at the top
  float m_nBangsHeight = 0;        // how far top bars move down for it

  bool m_bIsOneLevelEnd = false;  // a hand was won since the home screen last showed its new-level light
  bool bIsInHomeScene = false;
  bool bIsNoOperationState = true;  // the player has not touched the screen for a while
  bool m_bInitData = false;
  bool m_bIsShowingLogo = true;
  bool m_bIsDataChange = false;

 private:
  bool m_bIsSaveAsked = false;

  SolitaireMainData& Main() const { return *m_pSolitaireMainData; }
  SolitaireMainData& Changed();  // the same, marked as unsaved
  void Add(int& counter, int amount);

  static void SetStatisticsAllData(StatisticsData& stats, int score, float time, int moves);
  void CheckDeviceQuality();
  void LoadData();
  void MeasureScreen();
  int GetDrawOneLevelId();
  std::shared_ptr<GameData>* HandSlot() const;
};
