/*
 * Passes the turn among the rotating events and keeps the saved turn in line with the events' own
 * records. Initialize loads the rotation first, then the events, and only then compares them. A
 * close clears the running flag, moves the index to the next slot, raises the wins needed, tells
 * that event's manager and saves all the records. The record and the manager call each other on
 * this path, so CloseOneActivity belongs on the manager, which also saves.
 */
#include "events/rotation/activity_loop_manager.h"

#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/rotation/activity_loop_interface.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/save/vh_save_data.h"

namespace {

using enum EActivityLoopType;

// Counts the slots from the last enumerator, 2 + 1 = 3. An event appended to the enum has to be
// carried into this line, EventIn and the range in Repair.
constexpr int kSlotCount = static_cast<int>(MergeCinderella) + 1;

EActivityLoopType SlotAfter(EActivityLoopType slot) {
  // The remainder closes the circle: after slot 2 comes 3 % 3 = 0, the dig.
  return static_cast<EActivityLoopType>((static_cast<int>(slot) + 1) % kSlotCount);
}

// What the rotation needs of the event in a slot.
struct Event {
  bool marked_open = false;  // the flag in its own record, whatever the time
  IActivityLoopInterface* manager = nullptr;
};

Event EventIn(EActivityLoopType slot) {
  switch (slot) {
    case ETreasureDig:
      return {ActivityTreasureDigMananger::Inst().IsMarkedOpen(), &ActivityTreasureDigMananger::Inst()};

    case EPinata: return {ActivityPinataManager::Inst().IsMarkedOpen(), &ActivityPinataManager::Inst()};

    // The merge board has no manager of this interface, so the pointer stays null and callers must
    // test it.
    case MergeCinderella: return {.marked_open = MergeData::Instance().m_nIsOpen};
  }
  return {};
}

}  // namespace

bool ActivityLoopData::Repair() {
  // An index outside the enum would match no case in EventIn, so it falls back to the first event.
  RepairRange(m_nCurActivityLoopIndex, ETreasureDig, MergeCinderella, kFirstEvent);
  RepairCounters(m_nNeedCardLevel);
  return true;
}

void ActivityLoopData::CloseOneActivity() {
  m_bIsActivityOpening = m_bIsAnnouncementOwed = false;
  // Goes through the manager, which calls PreNextActivity on this same record and then informs the
  // next event.
  ActivityLoopManager::Inst().PreChangeNextActivity();
}

void ActivityLoopData::PreNextActivity() {
  m_nCurActivityLoopIndex = SlotAfter(m_nCurActivityLoopIndex);
  // One more than the present wins: closed at 40, the next event waits for 41. The sum stops at
  // the type's limit instead of overflowing.
  m_nNeedCardLevel = SaturatingAdd(UserData::Instance().GetAllWinNum(), 1);
}

void ActivityLoopManager::Initialize() {
  m_pActivityLoopData = VHSaveData::Inst().LoadOrNew<ActivityLoopData>(VHSaveDataType::ActivityLoop);
  ActivityTreasureDigMananger::Inst().Initialize();
  ActivityPinataManager::Inst().Initialize();
  MergeData::Initialize();
  AgreeWithEvents();
}

// The running flag and the events' own flags lie in separate files, of which one may be lost or stale. The
// events are believed: one that is open runs on, and a turn whose event is gone is taken again.
void ActivityLoopManager::AgreeWithEvents() {
  ActivityLoopData& rotation = *m_pActivityLoopData;
  rotation.m_bIsActivityOpening = false;
  // The search starts at the current slot and takes the first open event. If none is open, three
  // steps lead back to the start, as in 2, 0, 1, 2, so the turn is unchanged.
  for (int tried = 0; tried < kSlotCount; ++tried) {
    if (EventIn(rotation.m_nCurActivityLoopIndex).marked_open) return rotation.StartOneActivity();
    rotation.m_nCurActivityLoopIndex = SlotAfter(rotation.m_nCurActivityLoopIndex);
  }
}

// The open test, which may close an ended event, only for an announcement still owed.
OwedScreen ActivityLoopManager::OwedAnnouncement() {
  const ActivityLoopData* rotation = m_pActivityLoopData.get();
  const bool is_dig = rotation && rotation->m_nCurActivityLoopIndex == EActivityLoopType::ETreasureDig;
  const bool is_owed =
      rotation && rotation->m_bIsAnnouncementOwed &&
      (is_dig ? ActivityTreasureDigMananger::Inst().IsActivityOpen() : MergeData::IsActivityOpen());
  return {is_dig ? ELayerName::ActivityNewTreasureDiggingLayer : ELayerName::ActivityNewMergeLayer, is_owed,
          [] {
            // Looks the record up again through Inst, because this runs later and holds no pointer
            // of its own.
            if (const auto& owed = Inst().m_pActivityLoopData) owed->m_bIsAnnouncementOwed = false;
          }};
}

void ActivityLoopManager::SaveData() {
  VHSaveData::Inst().SaveData(VHSaveDataType::ActivityLoop, m_pActivityLoopData);
  ActivityPinataManager::Inst().SaveData();
  ActivityTreasureDigMananger::Inst().SaveData();
  MergeData::Instance().SaveData();
}

bool ActivityLoopManager::IsCanOpenAnActivity() const {
  return m_pActivityLoopData && !m_pActivityLoopData->m_bIsActivityOpening &&
         UserData::Instance().GetAllWinNum() >= m_pActivityLoopData->GetActivityOpenNeedCardLevel();
}

EActivityLoopType ActivityLoopManager::GetActivityLoopIndex() const {
  // Before Initialize the answer is the dig, not kFirstEvent.
  return m_pActivityLoopData ? m_pActivityLoopData->m_nCurActivityLoopIndex : ETreasureDig;
}

void ActivityLoopManager::StartOneActivity() {
  // Sets the rotation's flag and nothing in the event, whose own start is separate.
  if (m_pActivityLoopData) m_pActivityLoopData->StartOneActivity();
  SaveData();
}

void ActivityLoopManager::CloseOneActivity() {
  if (m_pActivityLoopData) m_pActivityLoopData->CloseOneActivity();
  SaveData();
}

void ActivityLoopManager::PreChangeNextActivity() {
  if (!m_pActivityLoopData) return;
  // The index must move first, since the lookup below reads it to find the next event. That event
  // is given the present wins, 40 in the example above, not the 41 that the rotation waits for.
  m_pActivityLoopData->PreNextActivity();
  if (IActivityLoopInterface* next = EventIn(GetActivityLoopIndex()).manager) {
    next->LoopActivitySetNextOpenCardLevel(UserData::Instance().GetAllWinNum());
  }
}
