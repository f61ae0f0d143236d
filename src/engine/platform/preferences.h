#pragma once

#include <map>
#include <string>

#include "engine/core/singleton.h"

// Small values kept by key in the data folder, outside the saves. Every change is written at once.
class Preferences : public Singleton<Preferences> {
 public:
  Preferences();

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
  void DeleteAll();

 private:
  void Save() const;

  std::string path_;
  std::map<std::string, std::string> values_;
};
