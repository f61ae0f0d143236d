#include "frame/save/vh_save_data.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "frame/player/user_data.h"
#include "frame/save/encryption_tool.h"
#include "frame/save/record_kinds.h"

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

// Larger than any record, or a journal of all of them, can grow.
constexpr std::size_t kLargestFile = std::size_t{16} << 20;

// A copy for whoever may still rescue what the game could not use.
void KeepAside(const std::string& path, std::string_view contents) {
  const std::string aside = files::AsideName(path);
  if (files::Write(aside, contents)) Log::Error("Kept a copy of {} as {}", path, aside);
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
  const std::optional<std::string> contents = files::Read(path, kLargestFile);
  if (contents && contents->empty()) return false;
  if (contents && read(EncryptionTool::DecryptString(*contents, key))) return true;
  files::MoveAside(path);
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

// A line is taken only as a whole record of its kind; otherwise its file stays, and the journal is kept
// aside.
void VHSaveData::FinishInterruptedSet() {
  if (!unfinished_.empty() || !files::Exists(JournalPath())) return;
  const std::optional<std::string> journal = files::Read(JournalPath(), kLargestFile);
  if (!journal) {
    files::MoveAside(JournalPath());
    return;
  }
  const std::vector<std::string_view> lines = Split(*journal, '\n');
  std::map<VHSaveDataType, std::string> set;
  bool refused = false;
  for (int line = 0; line < std::min(std::ssize(lines), std::ssize(kFileNames)); ++line) {
    if (lines[line].empty()) continue;
    const VHSaveDataType type{line};
    if (IsWholeRecord(type, EncryptionTool::DecryptString(lines[line], key))) {
      set.emplace(type, lines[line]);
    } else {
      Log::Error("The journal holds no whole record for {}; kept that file", PathOf(type));
      refused = true;
    }
  }
  if (refused) KeepAside(JournalPath(), *journal);
  unfinished_ = WriteAll(set);
  if (unfinished_.empty()) files::Delete(JournalPath());
}

bool VHSaveData::CanWrite() {
  const std::string probe = DataFolder::Inst().PersistentDataPath() + "/writable";
  const bool can = files::Write(probe, "");
  files::Delete(probe);
  return can;
}

void VHSaveData::ClearAllData() {
  held_.clear();
  unfinished_.clear();
  for (const std::string& path : files::List(DataFolder::Inst().PersistentDataPath())) {
    if (!files::Delete(path)) Log::Error("Cannot delete {}", path);
  }
}
