#pragma once

#include <string>
#include <string_view>

#include "frame/data_constant.h"
#include "frame/text/text_key.h"

// Every worded text the player sees, by key and language.
class GameText {
 public:
  // Gives "null" for a key that is not in the table and for a language that has no texts.
  static std::string GetStringCfgOfKey(
      int key, DataConstant::VHCountryNum countryNum = DataConstant::kVHCountryNum_None);

  // The text in the current language.
  static std::string Get(int key) { return GetStringCfgOfKey(key); }

  // The text in the current language with each "{0}" filled in. Any other brace is plain text.
  static std::string Format(int key, std::string_view value);
  static std::string Format(int key, int value) { return Format(key, std::to_string(value)); }
};
