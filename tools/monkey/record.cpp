/*
 * Tally turns a run's analytics log and counters into a readable report, and Trace gives back the
 * latest inputs oldest first, as a string or straight to standard error.
 */
#include "monkey/record.h"

#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "frame/save/json_value.h"

namespace monkey {

void Tally::CountEvents(const std::string& data_dir) {
  // A log that cannot be read counts as empty, so it adds no events.
  const std::string lines = files::Read(data_dir + "/analytics.jsonl").value_or("");
  for (const std::string_view line : Split(lines, '\n')) {
    if (!line.empty()) ++events[JsonValue::Parse(line).Find("event")->text];
  }
}

std::string Tally::Report() const {
  std::string text = fmt::format("{} inputs in {} frames\n", inputs, frames);
  for (const auto& [title, counts] : {std::pair("Inputs by screen", &screens), std::pair("Deeds", &deeds),
                                      std::pair("Analytics events", &events)}) {
    text += fmt::format("{}:\n", title);
    for (const auto& [name, count] : *counts) text += fmt::format("{:>9}  {}\n", count, name);
  }
  return text;
}

std::string Trace::Text() const {
  std::string text;
  // The slot due to be overwritten next holds the oldest line: after 85 adds to 80 slots, reading
  // starts at slot 5. Until the ring is full, unused slots add nothing.
  for (std::size_t i = 0; i < lines_.size(); ++i) text += lines_[(count_ + i) % lines_.size()];
  return text;
}

void Trace::Print() const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string& line = lines_[(count_ + i) % lines_.size()];
    if (write(STDERR_FILENO, line.data(), line.size()) < 0) return;
  }
}

}  // namespace monkey
