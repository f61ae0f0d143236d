#pragma once

#include <string>

#include "app/app_options.h"

// A folder that is deleted with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A fixed seed, in English, on Saturday 2026-03-14 at 09:00.
AppOptions RepeatableOptions(const std::string& data_dir);

// Fails the test if the game asked for an asset or animation in vain.
void ExpectNoMissingAssets();
