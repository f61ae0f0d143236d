#include "engine/platform/url_opener.h"

#include <SDL.h>

#include <filesystem>

#include "engine/platform/log.h"

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsUnreserved(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

std::string PercentEscape(char c) { return fmt::format("%{:02X}", static_cast<unsigned char>(c)); }

}  // namespace

// The system's opener would take anything else for a file or an option.
bool IsUrl(std::string_view text) {
  const std::size_t colon = text.find_first_of(":/");
  return colon != text.npos && text[colon] == ':' && IsLetter(text.front());
}

std::string FileUrl(const std::string& path) {
  std::error_code error;  // only when the working folder is gone, and the path is then taken as it is
  const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
  std::string url = "file://";
  for (const char c : error ? path : absolute.string()) {
    url += IsUnreserved(c) || c == '/' ? std::string(1, c) : PercentEscape(c);
  }
  return url;
}

void UrlOpener::Open(const std::string& url) {
  if (!IsUrl(url)) {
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
      encoded += c == ' ' ? "+" : PercentEscape(c);
    }
  }
  return encoded;
}
