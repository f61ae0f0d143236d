#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

// How the local providers behave. A key is a name in the "sandbox" section of the config file.
namespace sandbox {

inline constexpr std::string_view kAnyText;

struct Setting {
  std::string_view key;
  std::string_view choices;  // "ok|fail", the default first
};

// Each also stands in assets/config/defaults.json, as a string.
inline constexpr Setting kSettings[] = {
    {"network", "on|off"},
    {"online_services", "ok|fail|stall"},
    {"remote_config", "ok|fail|stall"},
    {"VHCountryCode", kAnyText},
    {"store", "ok|fail|stall"},
    {"purchase", "ok|fail|decline|cancel|stall"},
    {"sign_in", "ok|fail|cancel|stall"},
    {"auth", "ok|fail|cancel|stall"},
    {"cloud", "ok|fail|stall"},
    {"ads", "on|off|stall"},
    {"ad_start", "ok|stall"},
    {"ad_show", "ok|fail|cancel"},
    {"ad_units_empty", kAnyText},
    {"ad_library", "ok|fail"},
    {"consent", "off|required"},
    {"consent_update", "ok|fail|stall"},
    {"consent_form", "ok|fail|stall"},
};

const std::string& ValueOf(const std::string& key);
inline bool Is(const std::string& key, const std::string& value) { return ValueOf(key) == value; }
inline bool IsOnline() { return Is("network", "on"); }

// Gives what is wrong with the key or the value, and then changes nothing.
std::optional<std::string> Set(const std::string& key, const std::string& value);
// Throws StartupError when the config file gave a setting a value that it does not take.
void CheckSettings();

enum class Outcome { kOk, kFail, kCancel, kOffline };

// Answers a moment later, as a server would, with what the setting says by then: "fail" or "off", "cancel",
// and otherwise success. While it says "stall" the answer waits.
void Answer(const Object& owner, const std::string& key, std::function<void(Outcome)> on_answer);

}  // namespace sandbox
