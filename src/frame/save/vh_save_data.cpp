#include "frame/save/vh_save_data.h"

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

bool VHSaveData::Load(VHSaveDataType type, const std::function<bool(std::string_view)>& read) const {
  const std::string path = PathOf(type);
  if (!files::Exists(path)) return false;
  const std::optional<std::string> contents = files::Read(path);
  if (contents && contents->empty()) return false;
  if (contents && read(EncryptionTool::DecryptString(*contents, key))) return true;
  MoveAside(path);
  return false;
}

bool VHSaveData::Save(VHSaveDataType type, std::string_view json) const {
  if (!UserData::Instance().bCanSaveData) return false;
  const std::string path = PathOf(type);
  const std::string contents = EncryptionTool::EncryptString(json, key);
  if (!contents.empty() && files::Write(path, contents)) return true;
  Log::Error("Cannot save {}", path);
  ++failures_;
  return false;
}

void VHSaveData::ClearAllData() const {
  for (const std::string& path : files::List(DataFolder::Inst().PersistentDataPath())) {
    if (!files::Delete(path)) Log::Error("Cannot delete {}", path);
  }
}
