#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A JSON tree plain enough for a header. It keeps the JSON library out of every file that saves a record.
struct JsonValue {
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

  Kind kind = Kind::Null;
  std::int64_t integer = 0;  // 0 or 1 for a Bool
  double real = 0;           // also set for an Integer that was parsed
  std::string text;
  std::vector<JsonValue> children;
  std::string name;  // as a member of an Object

  static JsonValue Parse(std::string_view json);  // Null when malformed
  std::string Dump() const;

  const JsonValue* Find(std::string_view member_name) const;
  void Add(std::string_view member_name, JsonValue member);
};
