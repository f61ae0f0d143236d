#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/singleton.h"

// Deployment settings, by dotted key such as "links.privacy_policy". A setting exists, and has its type, by
// standing in assets/config/defaults.json; a config file only changes values.
class Config : public Singleton<Config> {
 public:
  using Value = std::variant<bool, int, double, std::string>;
  using Values = std::map<std::string, Value>;

  // The changes that a config file asks for. Throws StartupError when it is unreadable or malformed, names
  // an unknown setting or gives one a value of another type.
  static Values ReadFile(const std::string& path);

  Config();

  // An unknown key or the wrong type is a mistake in the code, and throws.
  bool Flag(const std::string& key) const { return std::get<bool>(values_.at(key)); }
  int Integer(const std::string& key) const { return std::get<int>(values_.at(key)); }
  double Number(const std::string& key) const { return std::get<double>(values_.at(key)); }
  const std::string& Text(const std::string& key) const { return std::get<std::string>(values_.at(key)); }
  void Set(const std::string& key, Value value);

 private:
  Values values_;
};
