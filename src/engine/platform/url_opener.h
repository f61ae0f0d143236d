#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

// Hands a URL to the browser, mail program or store, never through a shell. Without a window it only
// remembers it.
class UrlOpener : public Singleton<UrlOpener> {
 public:
  // `unopened` runs on a later step, unless its owner has gone, when nothing took the link: it was no URL, or
  // the machine has no browser or mail program for it.
  void Open(const std::string& url, const Object& owner, Action unopened);
  void Open(const std::string& url) { Open(url, *this, nullptr); }
  const std::vector<std::string>& Opened() const { return opened_; }

  // Takes the link as its one argument, and tells by its exit status whether something opened it. By default
  // "xdg-open" while a window is open, and nothing without one.
  std::optional<std::string> program;

 private:
  void Watch(int process, Action unopened);

  std::vector<std::string> opened_;
};

// A space becomes "+"; reserved and non-ASCII bytes become percent escapes.
std::string UrlFormEncode(std::string_view text);

// Whether it begins with a scheme, as "https:" or "mailto:" do.
bool IsUrl(std::string_view text);
// The URL of a file on this machine, by its path made absolute.
std::string FileUrl(const std::string& path);
