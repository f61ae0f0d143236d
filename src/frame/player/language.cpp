/*
 * Maps the English name of a language to its id, with English as the fallback, and tells which ids
 * count as having texts.
 */
#include "frame/player/language.h"

#include <utility>

using namespace DataConstant;

VHCountryNum LanguageNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, VHCountryNum> kNames[] = {
      {"Chinese", kVHCountryNum_Zht}, {"Japanese", kVHCountryNum_Ja}, {"German", kVHCountryNum_De},
      {"Russian", kVHCountryNum_Ru},  {"Polish", kVHCountryNum_Pl},   {"Portuguese", kVHCountryNum_Pt},
      {"French", kVHCountryNum_Fr},   {"Spanish", kVHCountryNum_Sp},  {"Italian", kVHCountryNum_It},
      {"Korean", kVHCountryNum_Ko},   {"Dutch", kVHCountryNum_Nl},    {"Indonesian", kVHCountryNum_Id},
  };
  for (const auto& [part, language] : kNames) {
    // Part of the name is enough: "ChineseSimplified" and "ChineseTraditional" both give
    // kVHCountryNum_Zht.
    if (name.find(part) != name.npos) return language;
  }
  return kVHCountryNum_En;
}

bool HasTexts(VHCountryNum language) {
  // The range relies on the order of the enumerators from Zh to Zht.
  return (language >= kVHCountryNum_Zh && language <= kVHCountryNum_Zht) || language == kVHCountryNum_Vi;
}
