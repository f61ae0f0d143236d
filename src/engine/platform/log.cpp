/*
 * Passes each line to the live captures or else to standard error, and also to the log file if one
 * is open. All of them share one set of outputs, and one mutex guards the file, the list of
 * captures and the lines these collect. A capture registers itself when made and leaves the list
 * when destroyed.
 */
#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>
#include <optional>

namespace {

// A full file is renamed and a new one begun; with one old file kept, the log takes about 2 MiB at
// most.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOldFilesKept = 1;

struct Outputs {
  Outputs() {
    console.set_pattern("%l: %v");
    console.set_level(spdlog::level::warn);
  }

  std::mutex mutex;
  spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  std::optional<spdlog::logger> file;
  std::vector<LogCapture*> captures;
};

// Made at first use, so that logging works even while other static objects are being built.
Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
  if (level == Log::Level::kInfo) return spdlog::level::info;
  return level == Log::Level::kWarn ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  const spdlog::string_view_t text(line.data(), line.size());
  // Captures get every level, whatever the console is set to, and nested ones each get the line.
  for (LogCapture* capture : outputs.captures) capture->lines_.emplace_back(level, line);
  if (outputs.captures.empty()) outputs.console.log(ToSpdlog(level), text);
  if (outputs.file) outputs.file->log(ToSpdlog(level), text);
}

// Needs no lock, since spdlog keeps a logger's level in an atomic.
void Log::SetConsoleLevel(Level level) { TheOutputs().console.set_level(ToSpdlog(level)); }

bool Log::OpenFile(const std::string& path) {
  Outputs& outputs = TheOutputs();
  const std::lock_guard lock(outputs.mutex);
  try {
    // The sink is built before emplace touches the old logger, so if opening throws, a file opened
    // earlier stays in use.
    outputs.file.emplace(
        "", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileBytes, kOldFilesKept));
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
  // Info is the lowest level in use, so each line is flushed at once and a crash does not lose the
  // last ones.
  outputs.file->flush_on(spdlog::level::info);
  return true;
}

void Log::CloseFile() {
  const std::lock_guard lock(TheOutputs().mutex);
  TheOutputs().file.reset();
}

LogCapture::LogCapture() {
  const std::lock_guard lock(TheOutputs().mutex);
  TheOutputs().captures.push_back(this);
}

LogCapture::~LogCapture() {
  const std::lock_guard lock(TheOutputs().mutex);
  std::erase(TheOutputs().captures, this);
}

std::vector<std::string> LogCapture::Lines(Log::Level at_least) const {
  // The mutex is not recursive: logging while it is held would deadlock.
  const std::lock_guard lock(TheOutputs().mutex);
  std::vector<std::string> lines;
  for (const auto& [level, line] : lines_) {
    // Relies on the levels being declared in order of severity.
    if (level >= at_least) lines.push_back(line);
  }
  return lines;
}

// Takes no lock of its own because Lines does. The text must lie within a single line.
bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(Lines(),
                             [text](const std::string& line) { return line.find(text) != line.npos; });
}
