#include "engine/platform/url_opener.h"

#include <SDL.h>

#include "engine/platform/log.h"

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsUnreserved(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

// The system's opener would take anything else for a file or an option.
bool HasScheme(std::string_view url) {
  const std::size_t colon = url.find_first_of(":/");
  return colon != url.npos && url[colon] == ':' && IsLetter(url.front());
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
  if (!HasScheme(url)) {
    Log::Error("Not a URL: {}", url);
    return;
  }
  opened_.push_back(url);
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_OpenURL(url.c_str()) != 0) {
    Log::Warn("Cannot open a link: {}", SDL_GetError());
  }
}

std::string UrlFormEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}
