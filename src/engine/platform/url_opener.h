#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"

// Hands a URL to the browser, mail program or store, never through a shell. Without a window it only
// remembers it.
class UrlOpener : public Singleton<UrlOpener> {
 public:
  void Open(const std::string& url);
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// A space becomes "+"; reserved and non-ASCII bytes become percent escapes.
std::string UrlFormEncode(std::string_view text);

// Whether it begins with a scheme, as "https:" or "mailto:" do.
bool IsUrl(std::string_view text);
// The URL of a file on this machine, by its path made absolute.
std::string FileUrl(const std::string& path);
