#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"
#include "game/rules/card_stack_data.h"
#include "game/rules/regret_stack_data.h"

// One hand of Klondike and all its rules. It needs no screen: the card view asks it and shows the outcome.
// A null card or a pile number that has no pile is answered with false, null or -1.
class GameData {
 public:
  static constexpr int kStartIQ = 100;
  static constexpr double kIQDecaySeconds = 10;
  static constexpr int kCollectSounds = 10;
  // The flight frame at which auto-collect picks its next card, at first and at full speed.
  static constexpr int kFirstChainFrame = 14;
  static constexpr int kEarliestChainFrame = 3;

  GameData() = default;
  // A copy would share its cards with the original.
  GameData(GameData&&) = default;
  GameData& operator=(GameData&&) = default;

  // The table: game_data.cpp

  void InitData(bool isChallenge, bool is3CardPattern);
  // Fills the empty piles. An empty or malformed deal string deals nothing; a malformed one is logged.
  bool Deal(std::string_view deal_string);
  void SetLevelId(int levelId);
  int CardsPerDraw() const { return m_b3CardPattern ? 3 : 1; }

  CardStackData* GetCardStackData(int index);
  const CardStackData* GetCardStackData(int index) const;
  // For a pile that is known to exist.
  CardStackData& Pile(PileId pile) { return m_pAllCardStackDic.at(pile); }
  const CardStackData& Pile(PileId pile) const { return m_pAllCardStackDic.at(pile); }
  CardData* Top(PileId pile) const { return Pile(pile).GetLastCard(); }
  CardData* FindCard(int card_index) const;
  CardData* CardBelow(const CardData* card) const;
  int GetStackCardNum(int index) const;

  bool CheckIsLastCard(const CardData* pCardData) const;
  bool CheckIsDiscardStack(const CardData* pCardData) const;
  // 1 for the waste's top card, 2 for the one below, 0 for the rest of the waste, -1 for any other card.
  int ChcekIsDiscardStackAndXCard(const CardData* pCardData) const;
  bool CheckDiscardCardCanMove(const CardData* pCardData, Vec2 curPos, Vec2 targetPos) const;
  bool CheckLastCardRegretMagicStic(const CardData* pCardData) const;
  bool CheckTabelAllCardFace() const;
  int CheckTabelNoCardNum() const;  // empty columns

  // Moves: moves.cpp. With changeData, a test that succeeds makes the pile the card's target.

  // These three ask only whether the pile takes the card, wherever the card lies.
  bool CanMoveToSuitStack(CardData* pCardData, PileId suitStackIndex, bool changeData) const;
  bool CanMoveToTableStack(CardData* pCardData, PileId stackIndex, bool changeData) const;
  bool CheckOperationIsLawful(CardData* pSelectedCard, PileId stackIndex, bool changeData) const;
  // Also asks whether the card is free to go there: the test for a drop.
  bool CanPlay(CardData* card, PileId pile, bool changeData) const;

  // The search of a tap. On the stock's top card it draws.
  bool CheckCardCanMove(CardData* pCardData, bool checkOld, bool changeData);
  bool CheckOldPosCanMove(const CardData* pCardData) const;
  bool CheckHintCardIsThis(CardData* pCardData);
  // Commits the move to the card's target; false if the card is there already or may not go there.
  bool MoveCardData(CardData* pCardData);

  bool CheckMoveDeckCard(CardData* pCardData);  // draws, if this is the stock's top card
  // Turns the waste over into an empty stock; true if any card moved. The caller counts the move.
  bool Redeal();
  void MoveCardDataToDiscard(CardData* pCardData);
  void MoveCardDataToDeck(CardData* pCardData);

  // Undo: undo.cpp

  void AddRegertCardStack(RegretStackData pRegretStack);
  const RegretStackData* GetLastRegertCardStack() const;
  bool IsEmptyRegertCardStack() const { return m_pAllRegretStackDataList.empty(); }
  void RemoveRegertLastCardStack();
  // Puts the step's cards back and sets m_bRegret on those that fly by themselves. The step stays listed.
  void TakeBack(const RegretStackData& step);

  // Hints: hints.cpp

  // Leaves a proposal in m_pHintList and m_eHintTargetIndex; false when the hand is stuck.
  bool CheckHintCard();
  void ClearAllHintsData();

  // Auto-collect, the automatic finish and the win: collect.cpp

  void CheckQuickCollection();
  CardData* PickCardToCollect();  // the same whatever the player's setting; gives the card it flagged
  CardData* checkAutoWin();       // gives the card it flagged
  void AddAutoWin();
  bool CheckGameOver();

  // The magic stick: magic_stick.cpp

  // Asks the four searches in their order. It may leave a hint behind.
  std::optional<RegretCardData> FindMagicStickMove();
  // Makes the move and records its undo step; false if the table no longer allows it.
  bool ApplyMagicStickMove(const RegretCardData& move);

  std::optional<RegretCardData> CheckCanMoveNotUpCardData();              // a hidden card
  std::optional<RegretCardData> CheckCanFaceUpCardData() const;           // for the emptiest foundation
  std::optional<RegretCardData> CheckCanMoveToSuitCardNextStep() const;   // to a foundation, with a follow-up
  std::optional<RegretCardData> CheckCanMoveToTabelCardNextStep() const;  // to a column, with a follow-up

  // Moves, score, IQ and clock: scoring.cpp

  void AddMoveNum();
  void AddScoreNum(int var);
  void AddSmartScore(int var);
  void AddTimeNum(float time);
  double GetTimeNum() const { return m_dTimeNum; }
  // Adds the score and IQ of the move that the card has just made; gives the points to show for it.
  int ScoreMove(const CardData& card, bool isRevert);

  // Loaded hands: hand_check.cpp

  // Thirteen piles hold 52 different cards in an order that play can bring about.
  bool IsLawful() const;
  // Drops the hints and undo steps that do not fit the table; false if the table itself is broken.
  bool Repair();

  int m_eGameState = DataConstant::kGameStateType_None;
  int m_nLevelId = 0;
  CardList m_pHintList;                   // the card to move comes first
  CardList m_pHintSuitTakeTabelCardList;  // hinted off a foundation, so not to be hinted straight back
  int m_eHintTargetIndex = piles::kNone;  // the waste means "draw", the stock "redeal"
  int m_nHintMoveNum = 0;                 // the move count at which the hint was found
  std::map<int, CardStackData> m_pAllCardStackDic;
  std::vector<RegretStackData> m_pAllRegretStackDataList;  // oldest first
  CardList m_pCardsArray;                                  // always empty; part of the save format
  int m_nMoveNum = 0;
  double m_dTimeNum = 0;
  double m_dIQTimeNum = 0;  // the play time at which the IQ next decays
  int m_nScoreNum = 0;
  std::shared_ptr<CardData> m_pTempCardData;  // the top card of the last run moved
  double m_dHintIntervalTime = 0;             // seconds since the last action
  bool m_bIsLock = false;
  bool m_bAutoWin = false;
  bool m_bUsePropMagicStick = false;
  bool m_bPauseTime = false;
  int m_nPlayCollectEffectsNum = 1;
  double m_dPlayCollectEffectsTime = 0;
  int m_nMagicStickCardIndex = -1;
  int m_nMagicStickTwoCardIndex = -1;
  int m_nFirstMagicStickCardStackIndex = piles::kNone;
  bool m_bDidSelectCard = false;  // the clock runs once a card was touched
  bool m_bDidStatistics = false;
  bool m_bIsChallenge = false;
  bool m_b3CardPattern = false;
  int m_pIQScore = kStartIQ;
  int m_nAutoWinFps = kFirstChainFrame;
  // A wand has just moved: the next dead end that the table finds by itself offers nothing. Not saved: a hand
  // taken up again starts without it.
  bool m_bUseMagicStick = false;

  RECORD_FIELDS(m_eGameState, m_nLevelId, m_pHintList, m_pHintSuitTakeTabelCardList, m_eHintTargetIndex,
                m_nHintMoveNum, m_pAllCardStackDic, m_pAllRegretStackDataList, m_pCardsArray, m_nMoveNum,
                m_dTimeNum, m_dIQTimeNum, m_nScoreNum, m_pTempCardData, m_dHintIntervalTime, m_bIsLock,
                m_bAutoWin, m_bUsePropMagicStick, m_bPauseTime, m_nPlayCollectEffectsNum,
                m_dPlayCollectEffectsTime, m_nMagicStickCardIndex, m_nMagicStickTwoCardIndex,
                m_nFirstMagicStickCardStackIndex, m_bDidSelectCard, m_bDidStatistics, m_bIsChallenge,
                m_b3CardPattern, m_pIQScore, m_nAutoWinFps)

 private:
  // game_data.cpp
  void Transfer(CardData& card, PileId to, int row = kCardsInDeck);
  PileId CheckCardMoveSuit(const CardData* card) const;  // the first foundation that takes it
  PileId FirstColumnFor(const CardData* card) const;

  // moves.cpp
  bool IsFreeToMove(const CardData& card, PileId to) const;
  bool Uncover(CardData* card, RegretStackData& step);

  // hints.cpp
  bool CheckTabelCardHint();
  bool CheckDisCardAndSuitCardMoveTabelHint();
  bool CheckTabelCardAndDisCardMoveSutiHint();
  bool CheckMoveVoidHint();
  bool CheckDecAndDisMoveHint();
  bool CheckCardMoveToTabelHint(CardData* card);
  bool HintColumnTopToFoundation();
  bool HintRunOffFoundationCard();
  bool HintWholeColumn();
  bool HintFoundationCardUnderColumn();
  bool HintRedeal();
  bool CheckSuitToTableThenCardMove(const CardData& card, bool propose);
  bool CheckCardMoveSuitAndDis(const CardData& card);
  PileId CheckCardMoveSuitAndTabel(const CardData& card) const;
  PileId CheckCardMoveSuti(const CardData* card) const;
  bool Propose(CardData* card, PileId target);

  // collect.cpp
  bool AimAtFoundation(CardData* card) const;

  // magic_stick.cpp
  std::optional<RegretCardData> AnywhereFor(const CardData& card) const;
  PileId CheckCanMoveToSuit(const CardData* pCardData) const { return CheckCardMoveSuit(pCardData); }
  PileId CheckCanMoveToTabel(const CardData* pCardData) const;
  bool CheckCanMoveToSuitCard(const CardData& card) const;
  bool CheckCanMoveToTabelCard(const CardData& card, PileId tabelStackIndex) const;
  bool CheckCardCanMoveToTabelAndSuit(const CardData& card, PileId targetStackIndex,
                                      const CardData& targetCard) const;

  int m_nAutoWinNum = 0;  // not saved
};

// The unfinished hands, one for each ordinary draw mode.
struct SolitaireCardData {
  std::shared_ptr<GameData> m_GameData_Nor_1;
  std::shared_ptr<GameData> m_GameData_Nor_3;

  RECORD_FIELDS(m_GameData_Nor_1, m_GameData_Nor_3)
  // Drops a hand of a level that its mode never deals.
  bool Repair();
};
