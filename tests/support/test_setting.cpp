/*
 * Gives tests a throwaway folder, repeatable options, and an asset check that adds one failure for
 * each missing asset but lets the test run on.
 */
#include "support/test_setting.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/platform/files.h"

TempFolder::TempFolder() : path_(DataFolder::MakeTemporary()) {}

TempFolder::~TempFolder() { files::Delete(path_); }

AppOptions RepeatableOptions(const std::string& data_dir) {
  return {.data_dir = data_dir, .seed = 1, .now = DateTime(2026, 3, 14, 9), .language = "English"};
}

void ExpectNoMissingAssets() {
  for (const std::string& missing : MissingAssets()) ADD_FAILURE() << "Missing asset: " << missing;
}
