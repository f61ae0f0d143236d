/*
 * Checks that the game survives damaged files and a disk that refuses writes. MakeAdvancedSave
 * plays once to put a full set of records, preferences and a cloud copy into the test's folder.
 * The disk tests then run the game while writing fails and compare the files byte for byte; the
 * spoiling tests damage a fresh copy in each round, let a random player loose on it and read what
 * was saved. Encrypted records are opened with the key noted in the first run.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <map>

#include "config/config.h"
#include "engine/platform/files.h"
#include "engine/platform/startup_error.h"
#include "frame/player/user_data.h"
#include "frame/save/encryption_tool.h"
#include "frame/save/json_value.h"
#include "frame/save/vh_save_data.h"
#include "home/settings/test_layer.h"
#include "journeys/file_mutator.h"
#include "monkey/monkey.h"
#include "support/journey.h"

namespace {

namespace fs = std::filesystem;

// Used as it stands for the fixture's own config, and as the raw material that SpoiledFiles
// damages.
constexpr char kConfig[] = R"({"links":{"support_address":"help@example.org"},)"
                           R"("ads":{"ru_banner_ids":"B-0 B-1 302"},"sandbox":{"ad_units_empty":"I-0 I-1"}})";

// Goes through the test screen's list and applies each cheat registered for that field; a name
// that is not in the list changes nothing.
void Cheat(std::string_view field, int amount) {
  for (const TestLayer::Cheat& cheat : TestLayer::Cheats()) {
    if (cheat.field == field) cheat.apply(amount);
  }
}

// A player well into the game, with every record on the disk, a cloud copy and a config file:
// `phone/saves`, `phone/preferences.json`, `services.db` and `config.json` in the folder.
class DamagedFiles : public Journey {
 protected:
  DamagedFiles() {
    options.data_dir = folder.PathOf("phone");
    options.services_db = folder.PathOf("services.db");
    files::Write(folder.PathOf("config.json"), kConfig);
    options.config = Config::ReadFile(folder.PathOf("config.json"));
  }

  void MakeAdvancedSave() {
    StartAtHome([] {
      Cheat("m_pLevelId_1", 40);
      Cheat("m_pLevelId_3", 12);
      Cheat("m_pToLevelId", 41);
      Cheat("m_pMagicNum", 4);
    });
    Cheat("m_pAddTurntableNum", 10);
    SignIn();
    Tap("GameUserLoginLayer/m_pSuccessContinueBtn");
    Wait(1);
    // Has to be read while the game is still running; SpoiledFiles needs it later to open the
    // records and to close them again.
    key = VHSaveData::Inst().key;
    Quit();
    Stop();
  }

  // Maps bare file names to the raw, still encrypted contents, so two results are equal only if no
  // file was added, removed or changed by a byte. A file that cannot be read counts as empty.
  std::map<std::string, std::string> SaveFiles() const {
    std::map<std::string, std::string> saves;
    for (const std::string& path : files::List(folder.PathOf("phone/saves"))) {
      saves[fs::path(path).filename()] = files::Read(path).value_or("");
    }
    return saves;
  }

  std::string key;
};

// The cloud copies in a services file, one by one.
void ChangeDocuments(const std::string& database, const std::function<std::string(std::string)>& change) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &handle), SQLITE_OK);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(handle, "SELECT rowid, body FROM documents", -1, &select, nullptr);
  // All bodies are read and changed first and written back only after the select is finalized, so
  // that no update touches the table while it is still being walked.
  std::vector<std::pair<sqlite3_int64, std::string>> changed;
  while (sqlite3_step(select) == SQLITE_ROW) {
    const auto* body = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    changed.emplace_back(sqlite3_column_int64(select, 0), change(body ? body : ""));
  }
  sqlite3_finalize(select);
  for (const auto& [row, body] : changed) {
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(handle, "UPDATE documents SET body = ? WHERE rowid = ?", -1, &update, nullptr);
    sqlite3_bind_text(update, 1, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(update, 2, row);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_finalize(update);
  }
  sqlite3_close(handle);
}

TEST_F(DamagedFiles, TheAdvancedSaveHasEveryRecordAndACloudCopy) {
  MakeAdvancedSave();
  // The other tests can only damage what is there, so this guards their starting point: a record
  // missing from the save would quietly drop out of them too.
  EXPECT_EQ(SaveFiles().size(), 11);
  int documents = 0;
  ChangeDocuments(options.services_db, [&](std::string body) {
    ++documents;
    return body;
  });
  EXPECT_EQ(documents, 1);
}

// Makes every write into the data folder fail while it lives.
class FailingDisk {
 public:
  enum Kind { kFull, kReadOnly };

  FailingDisk(Kind kind, const std::string& data_dir) {
    if (kind == kFull) {
      // Not a byte more goes into any file, as on a full disk.
      getrlimit(RLIMIT_FSIZE, &limit_);
      // Only the soft limit drops to zero. The hard limit stays, because without it a process
      // lacking privileges could not raise the soft one again in the destructor.
      const rlimit none{0, limit_.rlim_max};
      setrlimit(RLIMIT_FSIZE, &none);
      // A write beyond the limit raises SIGXFSZ, which ends the process by default; once it is
      // ignored, the write just fails with an error that the game can handle.
      std::signal(SIGXFSZ, SIG_IGN);
      return;
    }
    // No file can be made where the game writes its drafts, as on a read-only disk. Root writes anyway.
    for (const char* name : {"saves/journal", "preferences.json"}) drafts_.push_back(data_dir + "/" + name);
    for (const std::string& path : files::List(data_dir + "/saves")) drafts_.push_back(path);
    // A folder that bears the draft's name cannot be opened as a file, not even by root. The
    // suffix is added to the stored name itself, so the destructor later deletes these folders and
    // not the saves.
    for (std::string& draft : drafts_) files::MakeFolder(draft += ".tmp");
  }
  // A copy would lift the limit or delete the folders when it went, while the original still
  // counted on them.
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  ~FailingDisk() {
    // An empty list means kFull, since kReadOnly puts at least two names into it.
    if (drafts_.empty()) setrlimit(RLIMIT_FSIZE, &limit_);
    for (const std::string& draft : drafts_) files::Delete(draft);
  }

 private:
  rlimit limit_{};
  std::vector<std::string> drafts_;
};

class FailingDisks : public DamagedFiles, public testing::WithParamInterface<FailingDisk::Kind> {};

TEST_P(FailingDisks, CostNoEarlierSave) {
  MakeAdvancedSave();
  const auto saved = SaveFiles();
  const std::string preferences = *files::Read(folder.PathOf("phone/preferences.json"));
  int gold = 0;
  {
    // Lives until the game has quit and stopped, so the final save fails as well; the block then
    // ends and the disk works again before the files are compared.
    const FailingDisk disk(GetParam(), options.data_dir);
    Start();
    WaitUntil([] { return UserData::Instance().bCanSaveData; });
    // Read before any gold is added: this is the amount that the earlier save holds and that the
    // last start has to show again.
    gold = UserData::Instance().GetGoldNum();
    WaitAtHome();
    UserData::Instance().AddGold(500);
    Cheat("m_pLevelId_1", 3);
    Pause();
    Resume();
    Wait(3);
    Quit();
    Stop();
  }
  EXPECT_EQ(SaveFiles(), saved);
  EXPECT_EQ(files::Read(folder.PathOf("phone/preferences.json")), preferences);

  Start();
  WaitUntil([] { return UserData::Instance().bCanSaveData; });
  EXPECT_EQ(UserData::Instance().GetGoldNum(), gold);
  Quit();
  // After a run on a working disk only finished records may be left in the folder, no drafts.
  EXPECT_THAT(SaveFiles(), testing::Each(testing::Key(testing::EndsWith(".json"))));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailingDisks, testing::Values(FailingDisk::kFull, FailingDisk::kReadOnly));

// Each round spoils a few of the files, and an erratic player then plays on them and quits.
class SpoiledFiles : public DamagedFiles, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kRounds = 6;
  static constexpr int kInputs = 150;

  // Works on a copy of the whole folder, so each round starts from the same undamaged save and the
  // damage of one round does not carry over to the next.
  void Round(FileMutator& mutator, const std::string& round_folder) {
    fs::copy(folder.Path(), round_folder, fs::copy_options::recursive);
    const std::string saves = round_folder + "/phone/saves";
    for (const std::string& path : files::List(saves)) {
      if (!mutator.Chance(0.3)) continue;
      const std::string file = *files::Read(path);
      const std::string json = EncryptionTool::DecryptString(file, key);
      // One spoiled file in five has its raw bytes damaged. The others are damaged as JSON and
      // encrypted again with the right key, so that the fault gets past decryption and reaches the
      // code that reads the record.
      files::Write(path, mutator.Chance(0.2) ? mutator.SpoilBytes(file)
                                             : EncryptionTool::EncryptString(mutator.SpoilJson(json), key));
    }
    if (mutator.Chance(0.3)) {
      ChangeDocuments(round_folder + "/services.db",
                      [&](std::string body) { return mutator.SpoilJson(body); });
    }
    if (mutator.Chance(0.2)) {
      const std::string preferences = round_folder + "/phone/preferences.json";
      files::Write(preferences, mutator.SpoilJson(files::Read(preferences).value_or("{}")));
    }
    AppOptions round_options{.data_dir = round_folder, .now = options.now, .language = "English"};
    if (mutator.Chance(0.5)) {
      files::Write(round_folder + "/config.json", mutator.SpoilJson(kConfig));
      try {
        // If this throws, nothing is assigned and the round is played with the default config.
        round_options.config = Config::ReadFile(round_folder + "/config.json");
      } catch (const StartupError&) {
        // The program says so and stops: nothing is read or written.
      }
    }
    monkey::Tally tally;
    // The player's seed comes from the mutator, so the test's parameter fixes the damage and the
    // inputs together and a failing round can be repeated.
    monkey::Monkey player(mutator.Below(1 << 30), round_options, tally);
    player.ExpectDamagedFiles();
    const auto fault = player.Run(kInputs);
    ASSERT_FALSE(fault) << player.LastInputs().Text() << *fault;
    player.Game().Quit();
    for (const std::string& path : files::List(saves)) {
      if (!path.ends_with(".json")) continue;
      // Whatever the game found at the start, each record on the disk after quitting must decrypt
      // with the same key and hold a JSON object.
      const JsonValue saved = JsonValue::Parse(EncryptionTool::DecryptString(*files::Read(path), key));
      EXPECT_EQ(saved.kind, JsonValue::Kind::Object) << path << " was saved unreadable";
    }
  }
};

TEST_P(SpoiledFiles, TheGameStartsPlaysAndSavesOnThem) {
  MakeAdvancedSave();
  FileMutator mutator(GetParam());
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(testing::Message() << "seed " << GetParam() << ", round " << round);
    const TempFolder round_folder;
    Round(mutator, round_folder.PathOf("device"));
    // A failed ASSERT inside Round only leaves Round, so the loop has to stop here by itself.
    if (HasFatalFailure()) return;
  }
}

// The range leaves out its end: seeds 1 to 6 with six rounds each make 36 damaged folders.
INSTANTIATE_TEST_SUITE_P(Seeds, SpoiledFiles, testing::Range(1, 7), testing::PrintToStringParamName());

}  // namespace
