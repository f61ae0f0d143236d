/*
 * Holds the parts of record conversion that need no template: cutting up the list of field names,
 * and writing and reading single values. The templates in the header call these for the leaves of
 * a record. A Read may change `value` even when it returns false, so only its result tells whether
 * the value counts.
 */
#include "frame/save/record.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/date_time.h"
#include "engine/platform/log.h"

namespace record {

using Kind = JsonValue::Kind;

// From "a, b" it returns "a" and leaves ", b", whose separator the next call skips. At least one
// name must be left, as remove_prefix may not go past the end.
std::string_view TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

void ReportDropped(std::string_view name) { Log::Warn("Dropped an unusable saved value in \"{}\"", name); }

JsonValue Write(bool value) { return {.kind = Kind::Bool, .integer = value}; }
JsonValue Write(const std::string& value) { return {.kind = Kind::Text, .text = value}; }
JsonValue Write(const DateTime& value) { return Write(value.ToIso()); }

// JSON names are text, so the number 7 becomes "7", while a text or a date is used without added
// quotes. ReadKey reverses this.
std::string WriteKey(JsonValue key) { return key.kind == Kind::Text ? std::move(key.text) : key.Dump(); }

bool Read(const JsonValue& json, bool& value) {
  value = json.integer != 0;
  return json.kind == Kind::Bool;
}

bool Read(const JsonValue& json, std::string& value) {
  value = json.text;
  return json.kind == Kind::Text;
}

bool Read(const JsonValue& json, DateTime& value) {
  const auto parsed = DateTime::Parse(json.text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

bool ReadInteger(const JsonValue& json, std::int64_t lowest, std::int64_t highest, std::int64_t& value) {
  // An integer out of range is moved to the nearest limit and still accepted: 300 with a highest
  // of 127 gives 127.
  value = std::clamp(json.integer, lowest, highest);
  return json.kind == Kind::Integer;
}

bool ReadReal(const JsonValue& json, double& value) {
  value = json.real;
  // Saved times and scores pass through floats, where anything larger would turn infinite.
  return (json.kind == Kind::Integer || json.kind == Kind::Real) &&
         std::abs(value) <= std::numeric_limits<float>::max();
}

}  // namespace record
