/*
 * Turns a line of text into a driver call and its JSON answer. Execute trims the line; Run takes
 * its first word, finds that in kCommands, splits the rest to fit the entry's parameters and calls
 * its function with a Call. Queries add keys to the answer, while actions leave it at "ok". A
 * DriverError thrown on the way becomes an answer with "ok" false, and the next line can still be
 * carried out.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/inspect.h"
#include "drive/table.h"
#include "drive/targets.h"
#include "engine/assets/assets.h"
#include "engine/scene/hit_test.h"
#include "frame/layers/layer_name.h"
#include "frame/player/user_data.h"
#include "frame/save/record.h"
#include "game/rules/game_data.h"
#include "sandbox/settings.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kBlanks = " \t\r";
// A week. Driver::Wait multiplies the seconds by the step rate and casts to int, which a far
// larger bound could overflow.
constexpr double kLongestWait = 7 * 24 * 3600;
// The .0 makes the whole product floating point: 3,153,600,000 seconds would not fit a 32-bit int.
constexpr double kLongestSkip = 100 * 365.0 * 24 * 3600;

struct Call {
  Driver& driver;
  std::vector<std::string> arguments;
  Json& answer;

  // The index is not checked. SplitArguments gives exactly one argument for each word of the
  // command's parameters, so a function may use only indexes below that count.
  const std::string& operator[](int index) const { return arguments[index]; }
};

struct Command {
  std::string_view name;
  // A word for each argument. The last one takes the rest of the line.
  std::string_view parameters;
  // A plain function pointer, so the lambdas in kCommands cannot capture anything; what they need
  // comes in the Call.
  void (*run)(const Call& call);
};

void OpenLayer(const Call& call) {
  const auto name = LayerNamed(call[0]);
  if (!name) throw DriverError(fmt::format("there is no screen \"{}\"", call[0]));
  call.driver.Open(*name);
}

// `""` stands for an empty value.
void SetService(const Call& call) {
  // SplitArguments refuses a missing argument, so an empty value needs a spelling of its own.
  // Quotes around or inside other values are kept.
  const std::string value = call[1] == R"("")" ? "" : call[1];
  if (const auto fault = sandbox::Set(call[0], value)) throw DriverError(*fault);
}

void ListControls(const Call& call) {
  // Set to an array first, so that the answer holds [] and not a missing key when nothing is
  // reachable.
  Json& controls = call.answer["controls"] = Json::array();
  for (const auto& [node, point] : ReachableControls()) {
    controls.push_back({{"name", NameOf(*node)}, {"x", point.x}, {"y", point.y}});
  }
}

void ListTexts(const Call& call) {
  Json& texts = call.answer["texts"] = Json::array();
  for (const ShownText& text : ShownTexts()) {
    texts.push_back({{"name", text.name}, {"text", text.text}, {"overflow", text.overflow}});
  }
}

void ReportStats(const Call& call) {
  const LiveCounts live = CountLive();
  call.answer.update({{"nodes", live.nodes},
                      {"tweens", live.tweens},
                      {"timers", live.timers},
                      {"routines", live.routines},
                      {"listeners", live.listeners},
                      {"assets", live.assets},
                      {"missing", MissingAssets()}});
}

void ReportTable(const Call& call) {
  const GameData& hand = CurrentHand();
  call.answer.update({{"level", hand.m_nLevelId},
                      {"score", hand.m_nScoreNum},
                      {"moves", hand.m_nMoveNum},
                      {"state", hand.m_eGameState},
                      {"iq", hand.m_pIQScore},
                      {"piles", PilesOf(hand)}});
}

void ReportPlayer(const Call& call) {
  // Parsed again so that the record nests in the answer as an object; the bare text would come out
  // as one quoted string.
  call.answer["player"] = Json::parse(ToJson(*UserData::Instance().m_pSolitaireMainData));
}

// dump() throws type_error on bytes that are not UTF-8, which makes it the validator here. A NUL
// is valid UTF-8 and needs the second test.
bool IsUtf8Text(std::string_view line) try {
  Json(line).dump();
  return line.find('\0') == line.npos;
} catch (const Json::type_error&) {
  return false;
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](const Call& c) { c.driver.Wait(ParseNumber(c[0], 0, kLongestWait)); }},
    {"skip", "SECONDS", [](const Call& c) { c.driver.Skip(ParseNumber(c[0], -kLongestSkip, kLongestSkip)); }},
    {"tap", "TARGET", [](const Call& c) { c.driver.Tap(c[0]); }},
    {"drag", "TARGET TARGET", [](const Call& c) { c.driver.Drag(c[0], c[1]); }},
    {"back", "", [](const Call& c) { c.driver.Back(); }},
    {"type", "TEXT", [](const Call& c) { c.driver.Type(c[0]); }},
    {"pause", "", [](const Call& c) { c.driver.Pause(); }},
    {"resume", "", [](const Call& c) { c.driver.Resume(); }},
    {"quit", "", [](const Call& c) { c.driver.Quit(); }},
    {"open", "NAME", OpenLayer},
    {"service", "KEY VALUE", SetService},
    {"layers", "", [](const Call& c) { c.answer["layers"] = OpenLayers(); }},
    {"controls", "", ListControls},
    {"texts", "", ListTexts},
    {"table", "", ReportTable},
    {"player", "", ReportPlayer},
    {"shot", "FILE", [](const Call& c) { c.driver.Shot(c[0]); }},
    {"stats", "", ReportStats},
};

// For text that is all blanks, the first search gives npos, which min cuts to the size because
// remove_prefix must not go past the end. The last search then gives npos too, and adding 1 wraps
// it to 0: the result is empty.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Cuts the first word off `text` and leaves the rest trimmed. The text must not start with a
// blank, or the word comes out empty.
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  text = Trimmed(text.substr(word.size()));
  return word;
}

// Walks the parameter words and the text side by side. With "KEY VALUE" and the text "a b c", KEY
// takes "a" and VALUE, being last, takes "b c". Parameters left over mean too few arguments; text
// left over means a command that takes none was given some. Both end in the usage message.
std::vector<std::string> SplitArguments(const Command& command, std::string_view rest) {
  std::vector<std::string> arguments;
  std::string_view wanted = command.parameters;
  while (!wanted.empty() && !rest.empty()) {
    TakeWord(wanted);
    // This argument's own word is already taken from `wanted`, so an empty `wanted` marks the last
    // one.
    arguments.emplace_back(wanted.empty() ? std::exchange(rest, {}) : TakeWord(rest));
  }
  if (wanted.empty() && rest.empty()) return arguments;
  throw DriverError(std::string(Trimmed(fmt::format("usage: {} {}", command.name, command.parameters))));
}

void Run(Driver& driver, std::string_view line, Json& answer) {
  if (!IsUtf8Text(line)) throw DriverError("the line is not UTF-8 text");
  const std::string_view name = TakeWord(line);
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  // An empty line ends here as well, as the unknown command "".
  if (command == std::end(kCommands)) throw DriverError(fmt::format("unknown command \"{}\"", name));
  command->run({driver, SplitArguments(*command, line), answer});
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
  Json answer = {{"ok", true}};
  try {
    Run(driver, Trimmed(line), answer);
  } catch (const DriverError& error) {
    // Replaces the whole answer, so keys that the command added before it failed are dropped.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  if (driver.HasQuit()) answer["quit"] = true;
  // An indent of -1 keeps the answer on one line. Names and texts from the game may hold broken
  // UTF-8, which `replace` turns into U+FFFD where the default would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
