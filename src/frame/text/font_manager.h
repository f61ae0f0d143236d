#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/text/font.h"

// Holds two fonts at most: the default one, and that of the current language.
// A callback runs once its font is there, at once if it already is, and never if the load fails.
class FontManager : public Singleton<FontManager> {
 public:
  using Callback = std::function<void(FontPtr)>;

  static FontManager& Instance() { return Inst(); }

  void GetDefaultFont(const Object& owner, Callback callback);
  void GetFont(const Object& owner, Callback callback);
  // The default font for a whole number, so that counters look alike everywhere; else the language's.
  void GetFontFor(std::string_view text, const Object& owner, Callback callback);

 private:
  AssetHandle<Font> pDefaultFontHandle;
  AssetHandle<Font> pFontHandle;
  std::string fontNameStr;
};
