#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The debug log: standard error, and a file once one is opened. Any thread may write.
class Log {
 public:
  enum class Level { kInfo, kWarn, kError };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kInfo, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kWarn, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(Level level, std::string_view line);

  // Standard error shows this level and above; warnings unless set.
  static void SetConsoleLevel(Level level);
  // Appends every level to `path`, which is rotated as it grows. False when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
};

// Collects what is logged while it lives, and keeps it off standard error.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  std::vector<std::string> Lines(Log::Level at_least = Log::Level::kInfo) const;
  std::vector<std::string> Errors() const { return Lines(Log::Level::kError); }
  bool Contains(std::string_view text) const;

 private:
  friend class Log;
  std::vector<std::pair<Log::Level, std::string>> lines_;
};
