/*
 * Looks up, checks and changes the sandbox settings, and turns them into the delayed answers of
 * the local providers. Values live in the config under "sandbox.", while `kSettings` says which
 * keys and choices exist; the startup check and Set both judge by it through FaultOf.
 */
#include "sandbox/settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/config.h"
#include "engine/core/strings.h"
#include "engine/motion/timer.h"
#include "engine/platform/startup_error.h"

namespace sandbox {
namespace {

constexpr float kLatencySeconds = 0.2f;

std::optional<std::string> FaultOf(const std::string& key, const std::string& value) {
  const Setting* setting = std::ranges::find(kSettings, key, &Setting::key);
  if (setting == std::end(kSettings)) return fmt::format("the sandbox has no setting \"{}\"", key);
  // The value must equal one whole choice: of "ok|fail|stall" it may be "fail", but not "ok|fail".
  if (setting->choices == kAnyText || std::ranges::count(Split(setting->choices, '|'), value) > 0) return {};
  return fmt::format("the sandbox setting \"{}\" takes {}", key, setting->choices);
}

Outcome OutcomeOf(const std::string& key) {
  // Offline outranks the key's own setting. Values without a case here, such as "decline", come
  // out as kOk, and the caller has to check for them.
  if (!IsOnline()) return Outcome::kOffline;
  if (Is(key, "fail") || Is(key, "off")) return Outcome::kFail;
  return Is(key, "cancel") ? Outcome::kCancel : Outcome::kOk;
}

}  // namespace

const std::string& ValueOf(const std::string& key) { return Config::Inst().Text("sandbox." + key); }

std::optional<std::string> Set(const std::string& key, const std::string& value) {
  if (auto fault = FaultOf(key, value)) return fault;
  Config::Inst().Set("sandbox." + key, value);
  return {};
}

void CheckSettings() {
  for (const Setting& setting : kSettings) {
    const std::string key(setting.key);
    if (const auto fault = FaultOf(key, ValueOf(key))) throw StartupError(*fault);
  }
}

void Answer(const Object& owner, const std::string& key, std::function<void(Outcome)> on_answer) {
  After(owner, kLatencySeconds, [&owner, key, on_answer = std::move(on_answer)] {
    // Starts another wait of 0.2 seconds, repeated until the setting changes.
    if (Is(key, "stall")) return Answer(owner, key, on_answer);
    on_answer(OutcomeOf(key));
  }).Unscaled();
}

}  // namespace sandbox
