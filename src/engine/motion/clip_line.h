/*
 * Takes one line of clip text apart and turns its pieces into typed values. The caller takes words
 * in order and options by name, and the type it asks for picks the Parse overload. The words and
 * options are views that own no characters, so the text must outlive the line and whatever was
 * taken from it.
 */
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/motion/clip.h"

// The words and `name=value` options of one line of a clip file. Whatever is malformed throws
// std::runtime_error.
class ClipLine {
 public:
  explicit ClipLine(std::string_view text);

  bool HasWord() const { return next_word_ < words_.size(); }
  std::string_view Word();
  std::optional<std::string_view> Option(std::string_view name);
  // Leaves an empty map behind, so a second call yields nothing.
  std::map<std::string_view, std::string_view> AllOptions() { return std::exchange(options_, {}); }
  void ExpectEnd() const;

  // Leaves `value` alone when the line lacks the option.
  template <class T>
  void Read(std::string_view name, T& value) {
    if (const auto text = Option(name)) Parse(*text, value);
  }

  template <class T>
  static T As(std::string_view text) {
    T value{};
    Parse(text, value);
    return value;
  }
  static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
  [[noreturn]] static void Fail(std::string_view problem, std::string_view text);

 private:
  static void Parse(std::string_view text, float& number);
  static void Parse(std::string_view text, int& count);
  static void Parse(std::string_view text, bool& flag);
  static void Parse(std::string_view text, Vec2& point);
  static void Parse(std::string_view text, Color& color);
  static void Parse(std::string_view text, Ease& ease);
  static void Parse(std::string_view text, Blend& blend);
  static void Parse(std::string_view text, Clip::Range& range);
  template <class T>
  static void Parse(std::string_view text, std::vector<T>& list) {
    // A list in the file replaces the default list instead of adding to it.
    list.clear();
    // Works for an item type that has a Parse overload of its own.
    for (std::string_view item : Split(text, ",")) list.push_back(As<T>(item));
  }

  std::vector<std::string_view> words_;
  std::size_t next_word_ = 0;
  std::map<std::string_view, std::string_view> options_;
};
