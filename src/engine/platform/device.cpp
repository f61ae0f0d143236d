/*
 * Describes the machine from what Linux tells of itself, and turns locale names into language
 * names. Detect leaves the screen, margins, type and graphics interface as they were. A text file
 * that is missing or lacks its field yields "Unknown", and detection goes on.
 */
#include "engine/platform/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/files.h"

namespace {

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"C", "English"},     {"POSIX", "English"}, {"ar", "Arabic"},     {"cs", "Czech"},   {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"}, {"fi", "Finnish"},
    {"fr", "French"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},     {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"}, {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

std::string_view MessagesLocale() {
  // POSIX order of precedence: the first variable that is set and not empty wins.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "C";
}

// The rest of the first line of a file that has `label` in it, after `separator`.
std::string ReadField(const std::string& path, std::string_view label = "", std::string_view separator = "") {
  const std::string text = files::Read(path).value_or("");
  const std::size_t at = text.find(separator, text.find(label));
  // An empty separator is found at 0 even in an empty text, hence the separate test. A missing
  // label makes the second search start at npos, which finds nothing either.
  if (text.empty() || at == text.npos) return "Unknown";
  const std::size_t start = at + separator.size();
  // Stops at a closing quote as well as at the line's end, so PRETTY_NAME="Some Linux" gives Some
  // Linux.
  return text.substr(start, text.find_first_of("\"\n", start) - start);
}

}  // namespace

void Device::Detect() {
  utsname system{};
  uname(&system);
  hardware = system.machine;
  brand = ReadField("/sys/class/dmi/id/sys_vendor");
  model = ReadField("/sys/class/dmi/id/product_name");
  operating_system = ReadField("/etc/os-release", "PRETTY_NAME", "\"") + ", Linux " + system.release;
  processor = ReadField("/proc/cpuinfo", "model name", ": ");
  // The product is taken before the shift: 2097152 pages of 4096 bytes are 8192 megabytes.
  memory_megabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  system_language = LanguageOfLocale(MessagesLocale());
}

Rect Device::SafeArea() const {
  return {{unsafe_margins.left, unsafe_margins.bottom},
          screen_size - Vec2(unsafe_margins.right, unsafe_margins.top)};
}

std::string LanguageOfLocale(std::string_view locale) {
  // Without a delimiter the whole name is the code; "C.UTF-8" is cut to "C".
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "zh") {
    // The script follows from the region, so the table cannot hold Chinese. A bare "zh" counts as
    // simplified.
    const bool traditional = locale.starts_with("zh_TW") || locale.starts_with("zh_HK");
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const auto& [known, name] : kLanguages) {
    if (code == known) return name;
  }
  return "Unknown";
}
