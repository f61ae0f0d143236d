#pragma once

#include <memory>

#include "engine/core/singleton.h"
#include "frame/layers/owed_screen.h"
#include "frame/save/record_fields.h"
#include "frame/vh_const_data.h"

// The events that take turns, in their order.
enum class EActivityLoopType { ETreasureDig = 0, EPinata = 1, MergeCinderella = 2 };

struct ActivityLoopData {
  static constexpr EActivityLoopType kFirstEvent = EActivityLoopType::MergeCinderella;

  EActivityLoopType m_nCurActivityLoopIndex = kFirstEvent;       // running, or else next
  int m_nNeedCardLevel = VHConstData::TreasureDiggingOpenLevel;  // the wins that the next event waits for
  bool m_bIsActivityOpening = false;
  bool m_bIsAnnouncementOwed = false;  // the running event's announcement has yet to come up

  RECORD_FIELDS(m_nCurActivityLoopIndex, m_nNeedCardLevel, m_bIsActivityOpening, m_bIsAnnouncementOwed)
  bool Repair();

  void StartOneActivity() { m_bIsActivityOpening = true; }
  void CloseOneActivity();
  void PreNextActivity();
  int GetActivityOpenNeedCardLevel() const { return m_nNeedCardLevel; }
};

// Lets one event run at a time. The home screen starts the next when it is due; each event reports its own
// start and close, once.
class ActivityLoopManager : public Singleton<ActivityLoopManager> {
 public:
  // Loads the rotation and its events.
  void Initialize();
  // Saves the rotation and its events.
  void SaveData();

  bool IsCanOpenAnActivity() const;
  EActivityLoopType GetActivityLoopIndex() const;

  void StartOneActivity();
  // The next event is due after one more won hand.
  void CloseOneActivity();
  void PreChangeNextActivity();
  // The running dig's or merge board's announcement, at each visit until it has come up.
  OwedScreen OwedAnnouncement();

  std::unique_ptr<ActivityLoopData> m_pActivityLoopData;  // null until Initialize

 private:
  void AgreeWithEvents();
};
