/*
 * Converts records to JSON and back, choosing at compile time how to treat each type. Write and
 * Read handle single values and recurse through lists, maps, holders and nested records; ToJson
 * and FromJson add the step to and from text. A record offers its fields through VisitFields,
 * together with one string of their names, which TakeName consumes in step with the fields. Fields
 * and entries are read into fresh values and moved into place only when usable, so damage is
 * dropped and reported where it occurs.
 */
#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "frame/save/json_value.h"
#include "frame/save/record_fields.h"

class DateTime;

// Turns records (see record_fields.h), and whatever they may hold, into JSON and back.
namespace record {

template <class T>
concept Map = requires {
  typename T::mapped_type;
};
// std::string has pop_back too and must be ruled out by name.
template <class T>
concept List = !std::same_as<T, std::string> && requires(T list) {
  list.pop_back();
};
// Fits optional, unique_ptr and shared_ptr, which can be both dereferenced and reset; vectors and
// maps cannot.
template <class T>
concept Nullable = requires(T holder) {
  *holder, holder.reset();
};
template <class T>
concept Record = requires(T record) {
  // Passing 0 as the visitor only checks the call against the declaration; the body is not
  // instantiated.
  record.VisitFields(0);
};

// Cuts the first name off "a, b, c".
std::string_view TakeName(std::string_view& names);
void ReportDropped(std::string_view name);

// Being no template, this is preferred to the one below for a bool, which would otherwise be
// written as an Integer and then refused by the Read for bool.
JsonValue Write(bool value);
JsonValue Write(const std::string& value);
JsonValue Write(const DateTime& value);
std::string WriteKey(JsonValue key);

template <class T>
JsonValue Write(const T& value) {
  using Kind = JsonValue::Kind;
  if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return {.kind = Kind::Integer, .integer = static_cast<std::int64_t>(value)};
  } else if constexpr (std::floating_point<T>) {
    return {.kind = Kind::Real, .real = value};
  } else if constexpr (Nullable<T>) {
    // An empty holder is written as Null, which ReadCompound turns back into an empty holder.
    return value ? Write(*value) : JsonValue{};
  } else if constexpr (List<T>) {
    JsonValue array{.kind = Kind::Array};
    for (const auto& element : value) array.children.push_back(Write(element));
    return array;
  } else if constexpr (Map<T>) {
    JsonValue object{.kind = Kind::Object};
    for (const auto& [key, element] : value) object.Add(WriteKey(Write(key)), Write(element));
    return object;
  } else {
    JsonValue object{.kind = Kind::Object};
    // The fold over the comma runs from left to right, so each TakeName yields the name of the
    // field written beside it.
    value.VisitFields([&](std::string_view names, const auto&... fields) {
      object.children.reserve(sizeof...(fields));
      (object.Add(TakeName(names), Write(fields)), ...);
    });
    return object;
  }
}

// Each Read gives false when `json` cannot be used; the caller then throws `value` away.
bool Read(const JsonValue& json, bool& value);
bool Read(const JsonValue& json, std::string& value);
bool Read(const JsonValue& json, DateTime& value);
bool ReadInteger(const JsonValue& json, std::int64_t lowest, std::int64_t highest, std::int64_t& value);
bool ReadReal(const JsonValue& json, double& value);
template <class T>
bool Read(const JsonValue& json, T& value);

// A missing member leaves the field as it is, silently. One that cannot be used does so too, but
// is reported, and its half-read value never reaches the field.
template <class T>
void ReadField(const JsonValue* json, T& field) {
  if (!json) return;
  T value{};
  if (Read(*json, value)) {
    field = std::move(value);
  } else {
    ReportDropped(json->name);
  }
}

// The entry of a list or map is never null.
template <class T>
bool ReadEntry(const JsonValue& json, T& entry) {
  // A holder accepts Null as empty, so without this check a null in a list of pointers would come
  // in as an empty pointer.
  return json.kind != JsonValue::Kind::Null && Read(json, entry);
}

template <class Key>
bool ReadKey(const std::string& name, Key& key) {
  // Text and date keys are read from the name itself. A number refuses text, so its name is parsed
  // as JSON: "7" becomes the Integer 7. A string key "7" stays text because the first attempt
  // succeeds.
  return Read({.kind = JsonValue::Kind::Text, .text = name}, key) || Read(JsonValue::Parse(name), key);
}

template <List T>
bool ReadCompound(const JsonValue& json, T& list) {
  if (json.kind != JsonValue::Kind::Array) return false;
  for (const JsonValue& child : json.children) {
    typename T::value_type entry{};
    if (ReadEntry(child, entry)) {
      // Later entries move up when one is dropped: [1, "x", 3] read as ints gives 1 and 3.
      list.push_back(std::move(entry));
    } else {
      ReportDropped(json.name);
    }
  }
  return true;
}

template <Map T>
bool ReadCompound(const JsonValue& json, T& map) {
  if (json.kind != JsonValue::Kind::Object) return false;
  for (const JsonValue& child : json.children) {
    typename T::key_type key{};
    typename T::mapped_type entry{};
    if (ReadKey(child.name, key) && ReadEntry(child, entry)) {
      // When two names yield the same key, emplace keeps the first entry.
      map.emplace(std::move(key), std::move(entry));
    } else {
      ReportDropped(json.name);
    }
  }
  return true;
}

template <Nullable T>
bool ReadCompound(const JsonValue& json, T& holder) {
  if (json.kind == JsonValue::Kind::Null) return true;
  // Smart pointers name an element_type and get a new object to own; an optional has none and
  // builds its value in place.
  if constexpr (requires { typename T::element_type; }) {
    holder.reset(new typename T::element_type());
  } else {
    holder.emplace();
  }
  return Read(json, *holder);
}

template <Record T>
bool ReadCompound(const JsonValue& json, T& record) {
  if (json.kind != JsonValue::Kind::Object) return false;
  record.VisitFields(
      [&](std::string_view names, auto&... fields) { (ReadField(json.Find(TakeName(names)), fields), ...); });
  // Runs after all fields are read, so it can compare them with each other. Its false makes the
  // caller drop this record.
  if constexpr (requires { &T::Repair; }) return record.Repair();
  return true;
}

template <class T>
bool Read(const JsonValue& json, T& value) {
  if constexpr (std::integral<T> || std::is_enum_v<T>) {
    using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int, T>>;
    std::int64_t number = 0;
    // Enums use the limits of int. For a 32-bit int, 3000000000 is clamped to 2147483647, whereas
    // a Real such as 1.5 is refused.
    if (!ReadInteger(json, Limits::min(), Limits::max(), number)) return false;
    value = static_cast<T>(number);
    return true;
  } else if constexpr (std::floating_point<T>) {
    double number = 0;
    if (!ReadReal(json, number)) return false;
    value = static_cast<T>(number);
    return true;
  } else {
    return ReadCompound(json, value);
  }
}

}  // namespace record

template <record::Record T>
std::string ToJson(const T& record) {
  return record::Write(record).Dump();
}

// Overwrites the fields that `json` holds. False when it is no such record, or one beyond repair, or when it
// lacks a field that a `whole` record has.
template <record::Record T>
bool FromJson(std::string_view json, T& record, bool whole = false) {
  const JsonValue parsed = JsonValue::Parse(json);
  // Checked before anything is read, so a missing field leaves `record` untouched. Only the
  // record's own members are looked up, not those of records inside it.
  if (whole) {
    bool has_all = parsed.kind == JsonValue::Kind::Object;
    record.VisitFields([&](std::string_view names, const auto&... fields) {
      // The cast merely uses `fields`, to expand the pack once per name. The && stops at the first
      // name not found.
      has_all = has_all && (... && (static_cast<void>(fields), parsed.Find(record::TakeName(names))));
    });
    if (!has_all) return false;
  }
  // Reads straight into `record`, so one that its Repair rejects has already been changed.
  return record::Read(parsed, record);
}
