/*
 * Translates between JsonValue trees and the JSON library's own, recursively in both directions.
 * Parse reads text with the library and copies the result through FromLibrary; Dump goes back
 * through ToLibrary. Members keep their order both ways, since ordered_json and `children` are
 * both sequences.
 */
#include "frame/save/json_value.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using Kind = JsonValue::Kind;

// Deeper than any record, and shallow enough that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 32;

JsonValue NumberFrom(const Json& json) {
  // An unsigned number above INT64_MAX cannot be held in `integer`: 9223372036854775807 is still
  // an Integer, and one more becomes a Real.
  const bool too_big = json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX;
  if (json.is_number_float() || too_big) return {.kind = Kind::Real, .real = json.get<double>()};
  return {.kind = Kind::Integer, .integer = json.get<std::int64_t>(), .real = json.get<double>()};
}

JsonValue FromLibrary(const Json& json) {
  if (json.is_boolean()) return {.kind = Kind::Bool, .integer = json.get<bool>()};
  if (json.is_number()) return NumberFrom(json);
  if (json.is_string()) return {.kind = Kind::Text, .text = json.get<std::string>()};
  // Takes in null as well as the discarded value that the library returns for malformed text, so
  // both become Kind::Null.
  if (!json.is_structured()) return {};
  JsonValue value{.kind = json.is_object() ? Kind::Object : Kind::Array};
  for (auto child = json.begin(); child != json.end(); ++child) {
    // Only an object's iterator has a key; asking an array's for one throws.
    value.Add(json.is_object() ? child.key() : "", FromLibrary(*child));
  }
  return value;
}

Json ToLibrary(const JsonValue& value) {
  switch (value.kind) {
    case Kind::Null: return nullptr;
    case Kind::Bool: return value.integer != 0;
    case Kind::Integer: return value.integer;
    case Kind::Real: return value.real;
    case Kind::Text: return value.text;
    case Kind::Array: {
      Json::array_t array;
      for (const JsonValue& child : value.children) array.push_back(ToLibrary(child));
      return array;
    }
    case Kind::Object: break;
  }
  Json::object_t object;
  object.reserve(value.children.size());  // growing would copy every member with all that is below it
  for (const JsonValue& child : value.children) object.emplace_back(child.name, ToLibrary(child));
  return object;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view json) {
  // Refuses what lies at depth 32 or below it while the rest of the text is kept, which also
  // bounds the recursion of FromLibrary.
  const auto keep = [](int depth, Json::parse_event_t, Json&) { return depth < kMaxDepth; };
  return FromLibrary(Json::parse(json, keep, /*allow_exceptions=*/false));
}

std::string JsonValue::Dump() const {
  // The -1 gives one line without indentation. Invalid UTF-8 is replaced, where the default
  // handler would throw.
  return ToLibrary(*this).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

// Searches in order and gives the first match. The pointer leads into `children`, so a later Add
// can invalidate it.
const JsonValue* JsonValue::Find(std::string_view member_name) const {
  const auto member = std::ranges::find(children, member_name, &JsonValue::name);
  return member == children.end() ? nullptr : &*member;
}

void JsonValue::Add(std::string_view member_name, JsonValue member) {
  member.name = member_name;
  children.push_back(std::move(member));
}
