/*
 * Turns the analytics file, one JSON object to a line, into short texts that tests can compare. A
 * file that does not exist yet gives an empty list.
 */
#include "support/analytics_log.h"

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "frame/save/json_value.h"

std::vector<std::string> LoggedEvents() {
  const std::string lines = files::Read(DataFolder::Inst().PathOf("analytics.jsonl")).value_or("");
  std::vector<std::string> events;
  for (const std::string_view line : Split(lines, '\n')) {
    // The line break after the last event leaves an empty piece, which is not JSON.
    if (line.empty()) continue;
    const JsonValue json = JsonValue::Parse(line);
    std::string& event = events.emplace_back(json.Find("event")->text);
    for (const JsonValue& each : json.Find("parameters")->children) {
      // Text goes in without quotes and the rest as JSON writes it, so 0.25 reads value=0.25 and a
      // string USD reads currency=USD.
      event += " " + each.name + "=" + (each.kind == JsonValue::Kind::Text ? each.text : each.Dump());
    }
  }
  return events;
}
