/*
 * Writes files and preferences, then restarts the application or damages the data to see what
 * remains readable. Preferences are read back after Restart, so the values must have reached the
 * disk.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "support/app_fixture.h"

namespace {

using Storage = AppTest;

TEST_F(Storage, AFailedWriteKeepsTheOldContents) {
  const std::string saves = DataFolder::Inst().PersistentDataPath();
  // The explicit length of 9 keeps the zero byte and what follows; without it the string would end
  // after "old".
  const std::string path = saves + "/record", bytes("old\0bytes", 9);
  ASSERT_TRUE(files::Write(path, bytes));
  EXPECT_THAT(files::List(saves), testing::ElementsAre(path));

  files::MakeFolder(path + ".tmp");  // in the way of the draft
  EXPECT_FALSE(files::Write(path, "new"));
  EXPECT_EQ(files::Read(path), bytes);
  EXPECT_FALSE(files::Read(saves));
}

TEST_F(Storage, PreferencesOutliveARestartUntilDeleted) {
  Preferences::Inst().SetString("name", "Zo\u00eb \"Z\"\n");
  Preferences::Inst().SetInt("kind", -2);
  Restart();
  EXPECT_EQ(Preferences::Inst().GetString("name"), "Zo\u00eb \"Z\"\n");
  EXPECT_EQ(Preferences::Inst().GetInt("kind"), -2);
  // The key holds text, so asking for a number gives the fallback.
  EXPECT_EQ(Preferences::Inst().GetInt("name", 7), 7);

  Preferences::Inst().DeleteAll();
  Restart();
  EXPECT_FALSE(Preferences::Inst().HasKey("kind"));
}

TEST_F(Storage, DamagedPreferencesReadAsEmpty) {
  const LogCapture log;
  // The text breaks off inside a string, so it does not parse as JSON.
  files::Write(folder.PathOf("preferences.json"), R"({"kind": "2)");
  Restart();
  EXPECT_EQ(Preferences::Inst().GetInt("kind", 7), 7);
  EXPECT_TRUE(log.Contains("damaged"));
}

}  // namespace
