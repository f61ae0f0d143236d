#pragma once

#include <memory>
#include <string>

#include "engine/assets/atlas_cache.h"
#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "events/travel/activity_vayren_main_data.h"
#include "events/travel/travel_level_cfg.h"
#include "frame/layers/owed_screen.h"

class Image;

enum class ELockState { Locked = 0, Unlocking = 1, Unlocked = 2 };  // ahead, to be played now, won

// The travel series: seven days to win a map of levels, one after the other. It never saves by itself.
class ActivityVayrenManager : public Singleton<ActivityVayrenManager> {
 public:
  static constexpr char kCommonAtlas[] = "SpriteAtlas/Vayren_Common";
  // The map repeats one block of stations.
  static constexpr float VayrenUIOffset = 950;
  static constexpr int VayrenLoopItemsCount = 8;

  void Initialize();
  void SaveData() const;

  // The series. Checking may start or close one.
  bool CheckActivityIsOpen() { return pActivityData && pActivityData->IsOpen(); }
  int GetActivityOpenNeedLevel();
  bool HasFirstShow() const { return pActivityData && pActivityData->m_bHasFirstShow; }
  // The seven days start anew with the announcement, unless a level has been won already.
  void SetFirstShowed();
  OwedScreen OwedAnnouncement();  // once the won hands reach the series' need
  void CloseActivity();
  // Once the end has passed it is empty, and announces ActivityVayrenClosed.
  std::string RefreshCDTime() const;

  // Playing.
  void StartPlayVayrenGame();
  bool IsStartingHand() const { return is_starting_hand_; }  // while the screens close to make way for it
  bool IsActivityVayrenLevelPlaying() const;
  void CompleteLevel();
  bool IsCompleteAllLevels() const { return pActivityData && pActivityData->IsCompletedAllLevel(); }
  int GetCurLevelIndex() const;  // never past the last level
  int GetCurLevelId() const { return nCurLevelId; }
  void SetCurLevelId(int id) { nCurLevelId = id; }
  int GetTravelLevelIdByIndex(int index) const { return pActivityData->m_pLevelIds.at(index); }
  static const TravelLevelData& GetTravelDataByIndex(int index);
  static const TravelLevelData& GetLastTravelData();
  void GMSetLevelIndex(int levelIndex);

  // What the map presents, which lags behind a win until the unlock animation has played. Once the last
  // level is won it is past the last station, as after a restart, so that the map shows every station won.
  void SetCurShowLevelIndex() { nCurShowLevelIndex = pActivityData ? pActivityData->m_nCurLevelIndex : 0; }
  void ResetCurShowLevelIndex() { nCurShowLevelIndex = 0; }
  bool IsNeedPlayUnlockAnim() const;
  ELockState GetLockStateByIndex(int index) const;

  // A win's rewards are kept in the record until they go to the reward screen.
  bool IsShowReward() const { return pActivityData && !pActivityData->m_pUnpaidRewards.empty(); }
  void ShowUnpaidRewards();
  int GetCurRewardRound() const { return pActivityData ? pActivityData->m_nCurRewardIndex : 0; }
  std::vector<int> GetAllRewardThemeList() const;
  // The last level's prize as the series keeps it: empty until it is first worked out.
  RewardList GetFinalReward() const;
  void SetFinalReward(const RewardList& rewards);
  bool IsAddSpecialFestivalCfg() const { return pActivityData && pActivityData->IsAddSpecialFestivalCfg(); }
  void AddSpecialFestivalCfg();

  // The map's layout, measured from the middle of its foot.
  static Vec2 FigureScrollItemPos(int index);
  static Vec2 FigureScrollSizeDetla(int itemCount);
  static bool HasTravelPicture(int index);
  static Vec2 FigureTravelPicturePos(int index);  // from its station

  // The map's pictures, which stay loaded until ReleaseAllRes. Each sizes the image to its sprite.
  void SetTravelPictureImage(Image& image, int index);
  // Shows an amount on the icon's child "Num".
  void SetRewardIcon(const RewardData& reward, Image& icon);
  static std::string DestinationAtlas();
  void ReleaseAllRes() { pAllVayrenAtlasDic.Clear(); }

  int nCurLevelId = 0;  // the deal of the travel hand
  int nCurShowLevelIndex = 0;
  std::unique_ptr<ActivityVayrenMainData> pActivityData;  // null until Initialize

 private:
  void SetCommonPicture(Image& image, int picIndex) { SetPicture(image, kCommonAtlas, picIndex); }
  void SetOtherPicture(Image& image, int picIndex) { SetPicture(image, DestinationAtlas(), picIndex); }
  void SetPicture(Image& image, const std::string& atlas, int picIndex);
  void SetSprite(Image& image, const std::string& atlas, std::string_view name);
  static std::string GetVayrenPicSpriteName(std::string_view spriteAtlasName, int picIndex);

  AtlasCache pAllVayrenAtlasDic;
  bool is_starting_hand_ = false;
};
