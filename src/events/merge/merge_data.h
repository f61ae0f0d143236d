#pragma once

#include <map>
#include <string>
#include <vector>

#include "events/merge/merge_item_data.h"
#include "events/rotation/activity_data_base.h"
#include "frame/layers/owed_screen.h"

// What came of dropping a piece on a cell.
enum class MergeDrop { Refused = 0, Moved = 1, Swapped = 2, Merged = 3 };

// The merge event: its saved record and its rules. Won hands earn currency, each new piece costs one, and the
// event ends after its days or with a piece of the top level. Fields that start as kUnset get their default
// from their getter.
class MergeData : public ActivityDataBase {
 public:
  static constexpr int kUnset = -1;

  // Loaded on first use. The reference stays good when a new event replaces the contents.
  static MergeData& Instance();
  // Loads the record, and registers the grant of the gift offer's paid packs with the store.
  static void Initialize();
  // The record if it is in memory already; never loads it.
  static const MergeData* IfLoaded();
  void SaveData() const;

  // The event.
  static void StartNewActivity();
  static bool IsActivityOpen();  // closes an event that is over
  void Open();
  void CloseActivity();
  void CompleteLevel();
  // Pays out what was left on the board; true when that opened the reward screen.
  bool MergeActivityEnd();
  void ResetData();
  std::string GetCDTimeStr() const;
  bool IsShowGetPropAni() const { return m_bIsShowGetProp; }
  void ResetsShowGetProp();
  void LoopActivitySetNextOpenCardLevel(int cardLevel) { m_nNeedCardLevel = cardLevel; }
  void InitMergeItemDataDic();

  // The currency. Its "change" was bought, is part of the total, and has yet to be seen flying in.
  static int CurrencyOfThisHand();
  void AddActivityMonetaryNum(int var);
  void AddActivityMonetaryChangeNum(int var);
  int GetActivityMonetaryChangeNum() { return Defaulted(m_nActivityMonetaryChangeNum, 0); }
  void SetActivityMonetaryChangeNum(int amount) { m_nActivityMonetaryChangeNum = amount; }

  // The board.
  const MergeItemData* GetMergeItemDataOfBoxIndex(int boxIndex) const;
  bool AddMergeItemData(const MergeItemData& piece);     // only to a free cell
  bool UpdateMergeItemData(const MergeItemData& piece);  // over whatever is there
  void RemoveMergeItemData(int boxIndex) { mpMergeItemDataDic.erase(boxIndex); }
  MergeDrop ChangeMergeItemData(int formBoxIndex, int targetBoxIndex);
  static bool CheckCanMerge(const MergeItemData* first, const MergeItemData* second);
  bool CheckCanMerge(int boxIndex1, int boxIndex2) const;
  bool CheckCanAddItemOfBoxIndex(int boxIndex) const { return !mpMergeItemDataDic.contains(boxIndex); }
  int GetMergeItemDataDicNum() const { return static_cast<int>(mpMergeItemDataDic.size()); }
  std::vector<int> FreeCells() const;
  // The piece inside a bubble: the same level, without the bubble's offset. Answers false all the same.
  static bool GetPopBubbleInfo(int curMergeId, int curMergeLv, int& mergeId, int& mergeLv) {
    mergeId = curMergeId - MergeCfg::kBubbleOffset;
    mergeLv = curMergeLv;
    return false;
  }
  static bool IsBubble(int mergeId) { return MergeCfg::IsBubble(mergeId); }
  static bool CheckIsBubbleItem(int mergeId) { return mergeId > MergeCfg::kBubbleOffset; }
  static bool CheckMergeItemCanCollect(int mergeId, int mergeLv) {
    return MergeCfg::GetRewardNumOfMergeId(mergeId, mergeLv) > 0;
  }
  int GetMaxLine() const { return mLine; }
  int GetMaxCol() const { return mCol; }

  // Progress and the tutorial.
  int GetCurMaxLv() { return Defaulted(m_nCurMaxLv, 0); }
  void SetCurMaxLv(int level) { m_nCurMaxLv = level; }
  // The highest level whose popup has come up; a record from before it knew of them has shown them all.
  int GetShownMaxLv() { return Defaulted(m_nShownMaxLv, GetCurMaxLv()); }
  void SetShownMaxLv(int level) { m_nShownMaxLv = level; }
  bool IsNewLevelOwed();  // until its popup has come up, though the board or the game close first
  void NewLevelShown(int level);
  OwedScreen OwedNewLevel();
  bool GetMergeGuide() { return GetCurMaxLv() > 1 || Defaulted(m_nMergeGuide, 0) == 1; }  // true: done
  void SetMergeGuide(int done) { m_nMergeGuide = done; }
  int GetMergeTapGuide() { return Defaulted(m_nMergeTapGuide, kGuidedTaps); }
  void SetMergeTapGuide(int taps) { m_nMergeTapGuide = taps; }
  void AddMergeTapGuide();  // counts down
  int GetMergeProduceNum() { return Defaulted(m_nMergeProduceNum, 0); }
  void SetMergeProduceNum(int owed) { m_nMergeProduceNum = owed; }
  void AddMergeProduceNum() { m_nMergeProduceNum = GetMergeProduceNum() + 1; }
  bool GetStartMergeActivity() { return Defaulted(mnStartMergeActivity, 1) == 1; }
  void SetStartMergeActivity(int value) { mnStartMergeActivity = value; }

  // The day's allowances of videos for currency and of jumps to the shop. "Add" uses one; a video uses one
  // of the day on which it was offered, none of a new day's once midnight has passed.
  int GetMergeCanAdNum();
  void AddMergeCanAdNum(DateTime offered_on = DateTime::Today());
  void SetMergeCanAdNum(int left) { m_nMergeCanAdNum = left; }
  int GetMergeCanShowShop();
  void AddMergeCanShowShop();
  void SetMergeCanShowShop(int left) { m_nMergeCanShowShop = left; }

  // The gift offer: each day its rows follow one another, a window each. Its times are GetTodayTotalSeconds'.
  static int GetTodayTotalSeconds();
  bool OneAndOneGiftIsOpen() const;
  int GetOneAndOneCurIndex() const { return m_nOneAndOneCurIndex; }
  void SetOneAndOneCurIndex(int index);
  int GetOneAndOneTime();  // the window's end; moves on to the next row when it has passed
  void SetOneAndOneTime();
  void AddOneAndOneCurIndex();
  void ResetOneAndOneIndex();
  bool GetIsBuyOneAndOne() const { return m_nIsBuyOneAndOne > 0; }
  void SetIsBuyOneAndOne(bool bought) { m_nIsBuyOneAndOne = bought ? 1 : 0; }
  // The paid pack of that row, whether its screen sold it or the store delivers it later. False, with
  // nothing changed, once the event is over, so that the sale is refunded.
  bool GrantPaidPack(int index);

  int mLine = MergeCfg::kSide;
  int mCol = MergeCfg::kSide;
  int mnStartMergeActivity = kUnset;
  std::map<int, MergeItemData> mpMergeItemDataDic;  // by cell
  int mInitMergeItemData = kUnset;
  bool m_bIsCanTouch = false;  // true makes the pieces refuse touches
  int m_nCurMaxLv = kUnset;
  float m_fTime = 0;                // seconds since the board was last touched
  int m_nMergeProduceNum = kUnset;  // side pieces that found no room and are still owed
  int m_nMergeGuide = kUnset;
  int m_nMergeTapGuide = kUnset;
  int m_nMergeCanAdNum = kUnset;
  int m_nMergeCanShowShop = kUnset;
  int m_nActivityMonetaryNum = 0;
  DateTime m_pLastADDate;
  DateTime m_pLastJumpShop;
  bool isShowShopLayer = false;  // kept in the file, where older versions held the bubbles with it
  int m_nOneAndOneCurIndex = 0;
  int m_nOneAndOneTime = 0;
  int m_nIsBuyOneAndOne = 0;
  int m_nActivityMonetaryChangeNum = 0;
  int m_nNeedCardLevel = 0;
  bool m_nIsOpen = false;
  bool m_bIsShowGetProp = false;     // a won hand's currency has yet to fly into the home button
  bool m_bIsNeedShowReward = false;  // the event is over and its board has yet to be paid out
  int m_nShownMaxLv = kUnset;

  RECORD_FIELDS(m_pStartTime, m_pEndTime, mLine, mCol, mnStartMergeActivity, mpMergeItemDataDic,
                mInitMergeItemData, m_bIsCanTouch, m_nCurMaxLv, m_fTime, m_nMergeProduceNum, m_nMergeGuide,
                m_nMergeTapGuide, m_nMergeCanAdNum, m_nMergeCanShowShop, m_nActivityMonetaryNum,
                m_pLastADDate, m_pLastJumpShop, isShowShopLayer, m_nOneAndOneCurIndex, m_nOneAndOneTime,
                m_nIsBuyOneAndOne, m_nActivityMonetaryChangeNum, m_nNeedCardLevel, m_nIsOpen,
                m_bIsShowGetProp, m_bIsNeedShowReward, m_nShownMaxLv)
  bool Repair();

 private:
  static constexpr int kGuidedTaps = 2;
  static constexpr int kDailyAllowance = 5;

  static int Defaulted(int& field, int fallback) { return field == kUnset ? field = fallback : field; }
  static int Refilled(int& allowance, DateTime& last_refill);
  bool TutorialForbids(int from, int to);
};
