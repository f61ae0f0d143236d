#include "frame/save/vh_save_data.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "frame/player/user_data.h"
#include "frame/save/encryption_tool.h"

namespace {

constexpr const char* kFileNames[] = {
    "SolitaireData",           "SolitaireCard",  "ThemeMainData",         "ActivityVayrenData",
    "ChallengeData",           "DailyBonusData", "ActivityTurntableData", "ActivityLoop",
    "ActivityTreasureDigging", "ActivityPinata", "ActivityMerge",
};
static_assert(std::size(kFileNames) == static_cast<int>(VHSaveDataType::ActivityMerge) + 1);

// Exists while a set is being written. Line n holds the new contents of file n, or nothing.
std::string JournalPath() { return DataFolder::Inst().PersistentDataPath() + "/journal"; }

std::string JournalOf(const std::map<VHSaveDataType, std::string>& set) {
  std::string journal;
  for (int line = 0; line < std::ssize(kFileNames); ++line) {
    if (const auto file = set.find(VHSaveDataType{line}); file != set.end()) journal += file->second;
    journal += '\n';
  }
  return journal;
}

// Keeps a file that somebody may still be able to rescue, beside any kept before.
void MoveAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  for (int copy = 2; files::Exists(aside); ++copy) aside = fmt::format("{}.unreadable{}", path, copy);
  if (files::Rename(path, aside)) {
    Log::Error("Cannot read {}; moved it to {}", path, aside);
  } else {
    Log::Error("Cannot read {}, nor move it aside", path);
  }
}

}  // namespace

VHSaveData::VHSaveData() : key(SOLITAIRE_SAVE_PASSPHRASE) {}

std::string VHSaveData::PathOf(VHSaveDataType type) {
  return fmt::format("{0}/{1}.json", DataFolder::Inst().PersistentDataPath(),
                     kFileNames[static_cast<int>(type)]);
}

bool VHSaveData::Load(VHSaveDataType type, const std::function<bool(std::string_view)>& read) {
  FinishInterruptedSet();
  // A set that the disk cut short is read from its journal, so that its records agree.
  if (const auto line = unfinished_.find(type); line != unfinished_.end()) {
    if (read(EncryptionTool::DecryptString(line->second, key))) return true;
  }
  const std::string path = PathOf(type);
  if (!files::Exists(path)) return false;
  const std::optional<std::string> contents = files::Read(path);
  if (contents && contents->empty()) return false;
  if (contents && read(EncryptionTool::DecryptString(*contents, key))) return true;
  MoveAside(path);
  return false;
}

bool VHSaveData::Save(VHSaveDataType type, std::string_view json) {
  if (!UserData::Instance().bCanSaveData) return false;
  std::string contents = EncryptionTool::EncryptString(json, key);
  if (open_sets_ == 0 && unfinished_.empty()) return Saved(Write(type, contents));
  held_[type] = std::move(contents);
  return open_sets_ > 0 || WriteSet(std::exchange(held_, {}));
}

bool VHSaveData::Write(VHSaveDataType type, std::string_view contents) {
  if (!contents.empty() && files::Write(PathOf(type), contents)) return true;
  Log::Error("Cannot save {}", PathOf(type));
  ++failures_;
  return false;
}

void VHSaveData::EndSet() {
  --open_sets_;
  if (!held_.empty()) WriteSet(std::exchange(held_, {}));
}

// What an earlier set could not finish goes along, and the journal stays until every file is written.
bool VHSaveData::WriteSet(std::map<VHSaveDataType, std::string> set) {
  const bool finishes_another = !unfinished_.empty();
  set.merge(std::exchange(unfinished_, {}));
  // Without room for the journal, the files are still worth trying one by one, unless they would then be
  // newer than the journal that the next start replays.
  const bool has_journal =
      (set.size() > 1 || finishes_another) && files::Write(JournalPath(), JournalOf(set));
  if (finishes_another && !has_journal) {
    Log::Error("Cannot save {}", JournalPath());
    ++failures_;
    unfinished_ = std::move(set);
    return false;
  }
  std::map<VHSaveDataType, std::string> failed = WriteAll(set);
  const bool wrote_all = failed.empty();
  if (has_journal && wrote_all) files::Delete(JournalPath());
  if (has_journal) unfinished_ = std::move(failed);
  return Saved(wrote_all);
}

bool VHSaveData::Saved(bool wrote) const {
  if (wrote) on_saved.Emit();
  return wrote;
}

// Gives those that failed.
std::map<VHSaveDataType, std::string> VHSaveData::WriteAll(const std::map<VHSaveDataType, std::string>& set) {
  std::map<VHSaveDataType, std::string> failed;
  for (const auto& [type, contents] : set) {
    if (!Write(type, contents)) failed.emplace(type, contents);
  }
  return failed;
}

void VHSaveData::FinishInterruptedSet() {
  if (!unfinished_.empty()) return;
  const std::optional<std::string> journal = files::Read(JournalPath());
  if (!journal) return;
  const std::vector<std::string_view> lines = Split(*journal, '\n');
  std::map<VHSaveDataType, std::string> set;
  for (int line = 0; line < std::min(std::ssize(lines), std::ssize(kFileNames)); ++line) {
    const bool is_sound = !lines[line].empty() && !EncryptionTool::DecryptString(lines[line], key).empty();
    if (is_sound) set.emplace(VHSaveDataType{line}, lines[line]);
  }
  unfinished_ = WriteAll(set);
  if (unfinished_.empty()) files::Delete(JournalPath());
}

void VHSaveData::ClearAllData() {
  held_.clear();
  unfinished_.clear();
  for (const std::string& path : files::List(DataFolder::Inst().PersistentDataPath())) {
    if (!files::Delete(path)) Log::Error("Cannot delete {}", path);
  }
}
