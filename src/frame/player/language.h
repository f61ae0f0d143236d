#pragma once

#include <string_view>

#include "frame/data_constant.h"

// The language of a system language name such as "ChineseSimplified"; English for any it does not know.
DataConstant::VHCountryNum LanguageNamed(std::string_view name);

// Some languages have a number but no translation: every text would read "null".
bool HasTexts(DataConstant::VHCountryNum language);
