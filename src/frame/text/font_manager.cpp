/*
 * Chooses a font by language or by text, loads it if it is not the one held, and hands it over by
 * callback. Each request ends in CallWhenLoaded, so callers that want the same font share one
 * load.
 */
#include "frame/text/font_manager.h"

#include <charconv>

#include "frame/player/user_data.h"

namespace {

constexpr std::string_view kDefaultFont = "Font/BangoPro";

std::string_view FontPathOf(DataConstant::VHCountryNum language) {
  using enum DataConstant::VHCountryNum;
  switch (language) {
    case kVHCountryNum_Ja: return "Font/Rounded_ja_sub";
    case kVHCountryNum_Ru: return "Font/Russian_sub";
    case kVHCountryNum_Ko: return "Font/Ko_sub";
    case kVHCountryNum_Zht: return "Font/Chinese_Ja_sub";
    // These three share a path, so a switch among them makes GetFont keep the font it holds.
    case kVHCountryNum_Fr:
    case kVHCountryNum_Vi:
    case kVHCountryNum_Ar: return "Font/TAHOMABD";
    default: return kDefaultFont;
  }
}

bool IsWholeNumber(std::string_view text) {
  // std::from_chars accepts a minus sign but no plus, so "+5" counts as a number only without it.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // Both tests matter: "12/30" parses as 12 but stops at the slash, and a number too large for int
  // gives an error.
  return error == std::errc() && end == last;
}

void CallWhenLoaded(const AssetHandle<Font>& load, const Object& owner, FontManager::Callback callback) {
  // The lambda keeps its own copy of the handle, so it asks for the font it was registered for,
  // even if pFontHandle has since moved on.
  load.OnComplete(owner, [load, callback = std::move(callback)] {
    if (FontPtr font = load.Result()) callback(std::move(font));
  });
}

}  // namespace

void FontManager::GetDefaultFont(const Object& owner, Callback callback) {
  if (!pDefaultFontHandle.IsValid()) pDefaultFontHandle = LoadAssetAsync<Font>(kDefaultFont);
  CallWhenLoaded(pDefaultFontHandle, owner, std::move(callback));
}

void FontManager::GetFont(const Object& owner, Callback callback) {
  const std::string_view path = FontPathOf(UserData::Inst().GetVHCountryNum());
  if (path != fontNameStr) {
    fontNameStr = path;
    pFontHandle.Release();
    pFontHandle = LoadAssetAsync<Font>(path);
  }
  CallWhenLoaded(pFontHandle, owner, std::move(callback));
}

void FontManager::GetFontFor(std::string_view text, const Object& owner, Callback callback) {
  if (IsWholeNumber(text)) {
    GetDefaultFont(owner, std::move(callback));
  } else {
    GetFont(owner, std::move(callback));
  }
}
