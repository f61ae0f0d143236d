/*
 * Loads the preferences once, on construction, and answers from memory after that. Each change
 * rewrites the whole file through Save; if that fails, the new value still holds in memory for
 * this run.
 */
#include "engine/platform/preferences.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

using Json = nlohmann::json;

Preferences::Preferences() : path_(DataFolder::Inst().PathOf("preferences.json")) {
  // Far more than the few settings ever kept here.
  constexpr std::size_t kLargestFile = 1 << 20;
  if (!files::Exists(path_)) return;
  const std::optional<std::string> text = files::Read(path_, kLargestFile);
  if (!text) {
    // Moved away so that the next Save does not replace it.
    files::MoveAside(path_);
    return;
  }
  // With exceptions off, bad JSON gives a discarded value, which is not an object.
  const Json stored = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    Log::Error("The preferences in {} are damaged", path_);
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    // Numbers are stored as strings too, so other kinds of value are passed over.
    if (value.is_string()) values_[key] = value;
  }
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const std::string text = GetString(key);
  const char* end = text.data() + text.size();
  int value = fallback;
  // The whole text must be a number: "12" gives 12, "12x" the fallback. For a missing key or a
  // number too large for int, from_chars leaves `value` at the fallback.
  return std::from_chars(text.data(), end, value).ptr == end ? value : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Save();
}

void Preferences::DeleteAll() {
  values_.clear();
  Save();
}

void Preferences::Save() const {
  // Invalid UTF-8 is replaced, where dump would by default throw.
  const std::string text = Json(values_).dump(2, ' ', false, Json::error_handler_t::replace);
  if (!files::Write(path_, text)) Log::Error("Cannot write {}", path_);
}
