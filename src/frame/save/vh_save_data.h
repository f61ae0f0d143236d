#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "frame/save/record.h"

// Each is a file of that name.
enum class VHSaveDataType {
  SolitaireData,
  SolitaireCard,
  ThemeMainData,
  ActivityVayrenData,
  ChallengeData,
  DailyBonusData,
  ActivityTurntableData,
  ActivityLoop,
  ActivityTreasureDigging,
  ActivityPinata,
  ActivityMerge,
};

// The save files: one record each, as enciphered JSON.
class VHSaveData : public Singleton<VHSaveData> {
 public:
  VHSaveData();

  // Null when there is no file or it is unusable. An unusable file is moved aside, out of the next save's
  // way.
  template <class T>
  std::unique_ptr<T> LoadData(VHSaveDataType type) {
    auto record = std::make_unique<T>();
    if (!Load(type, [&](std::string_view json) { return FromJson(json, *record); })) return nullptr;
    return record;
  }

  template <class T>
  std::unique_ptr<T> LoadOrNew(VHSaveDataType type) {
    auto record = LoadData<T>(type);
    return record ? std::move(record) : std::make_unique<T>();
  }

  // False when nothing was written: there is no record, the player's data has not been loaded yet, or the
  // write failed, which is logged and leaves the old file.
  template <class T>
  bool SaveData(VHSaveDataType type, const T& record) {
    if constexpr (record::Record<T>) {
      return Save(type, ToJson(record));
    } else {
      return record && SaveData(type, *record);
    }
  }

  // Saves between these two are held back. EndSet writes all that is held, also for an enclosing set, and a
  // crash meanwhile leaves either all of those files new or none. A set that the disk cuts short is kept in
  // its journal, which the next start reads, until there is room for all of it.
  void BeginSet() { ++open_sets_; }
  void EndSet();

  // How many writes have failed in this run.
  int FailureCount() const { return failures_; }
  // After each save of a file, or of a whole set, has reached the disk: where a test kills the game.
  Signal<> on_saved;
  // Whether a file can be written in the save folder now: a test that leaves nothing behind.
  static bool CanWrite();

  // Deletes the files; the records in memory stay as they are.
  void ClearAllData();

  static std::string PathOf(VHSaveDataType type);

  const std::string key;

 private:
  bool Load(VHSaveDataType type, const std::function<bool(std::string_view json)>& read);
  bool Save(VHSaveDataType type, std::string_view json);
  bool Write(VHSaveDataType type, std::string_view contents);
  bool WriteSet(std::map<VHSaveDataType, std::string> set);
  bool Saved(bool wrote) const;
  std::map<VHSaveDataType, std::string> WriteAll(const std::map<VHSaveDataType, std::string>& set);
  void FinishInterruptedSet();

  std::map<VHSaveDataType, std::string> held_;        // the files' contents
  std::map<VHSaveDataType, std::string> unfinished_;  // the files of a set that the disk cut short
  int open_sets_ = 0;
  int failures_ = 0;
};
