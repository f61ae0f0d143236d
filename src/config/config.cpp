/*
 * Flattens JSON settings into dotted keys and checks them against the shipped defaults. Collect
 * does this both for a config file and for the defaults, which serve as their own model. ReadFile
 * returns just the settings that the file names; Set then lays them over the values of the
 * singleton.
 */
#include "config/config.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/platform/files.h"
#include "engine/platform/startup_error.h"
#include "frame/save/json_value.h"

std::string_view ShippedConfig(std::string_view name);

namespace {

using Kind = JsonValue::Kind;

JsonValue Defaults() { return JsonValue::Parse(ShippedConfig("defaults")); }

std::optional<Config::Value> ValueAs(Kind kind, const JsonValue& given) {
  // A whole number will do for a real setting, so 2 may replace 1.5. The reverse is refused, as is
  // a whole number that does not fit an int, such as 3000000000.
  if (kind == Kind::Real && given.kind == Kind::Integer) return given.real;
  if (kind != given.kind) return std::nullopt;
  if (kind == Kind::Bool) return given.integer != 0;
  if (kind == Kind::Integer && std::in_range<int>(given.integer)) return static_cast<int>(given.integer);
  if (kind == Kind::Real) return given.real;
  if (kind == Kind::Text) return given.text;
  return std::nullopt;
}

const char* Describe(Kind kind) {
  switch (kind) {
    case Kind::Bool: return "true or false";
    case Kind::Integer: return "a whole number";
    case Kind::Real: return "a number";
    case Kind::Text: return "a string";
    default: return "an object";
  }
}

void Collect(const JsonValue& section, const JsonValue& defaults, const std::string& prefix,
             Config::Values& into) {
  // The section "links" holding "privacy_policy" recurses with the prefix "links." and stores
  // "links.privacy_policy". If a name is repeated, the later value wins.
  for (const JsonValue& given : section.children) {
    const std::string key = prefix + given.name;
    const JsonValue* known = defaults.Find(given.name);
    if (!known) throw StartupError(fmt::format("there is no setting \"{}\"", key));
    if (known->kind == Kind::Object && given.kind == Kind::Object) {
      Collect(given, *known, key + ".", into);
    } else if (auto value = ValueAs(known->kind, given)) {
      into.insert_or_assign(key, *std::move(value));
    } else {
      throw StartupError(fmt::format("\"{}\" must be {}", key, Describe(known->kind)));
    }
  }
}

}  // namespace

// The function's try block also covers Collect and the parsing of the defaults, so each
// StartupError from them gains the path of the file in front.
Config::Values Config::ReadFile(const std::string& path) try {
  constexpr std::size_t kLargestFile = 1 << 20;  // far more than every setting
  const std::optional<std::string> text = files::Read(path, kLargestFile);
  if (!text) throw StartupError("cannot be read, or is no file of settings");
  const JsonValue given = JsonValue::Parse(*text);
  if (given.kind != Kind::Object) throw StartupError("not a well-formed JSON object");
  Values values;
  Collect(given, Defaults(), "", values);
  return values;
} catch (const StartupError& error) {
  throw StartupError(fmt::format("config file {}: {}", path, error.what()));
}

Config::Config() {
  const JsonValue defaults = Defaults();
  // Names and types match by themselves here, but a whole number beyond int in the defaults would
  // still throw.
  Collect(defaults, defaults, "", values_);
}

void Config::Set(const std::string& key, Value value) {
  Value& slot = values_.at(key);
  // Stricter than a config file: an int for a double setting is refused here, because the types
  // must be the same.
  if (slot.index() != value.index()) throw std::invalid_argument("wrong type for the setting " + key);
  slot = std::move(value);
}
