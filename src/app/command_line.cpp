/*
 * Turns the arguments of one of the programs into AppOptions, runs it and gives an exit status.
 * The parser writes straight into the options, or through small callbacks where a value needs
 * converting. These callbacks run inside parse, so what they throw reaches the same handlers as
 * errors from the run itself.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

#include "app/version.h"
#include "engine/platform/startup_error.h"

namespace {

// A StartupError ends with this status, from a config file or from the run; arguments the parser
// refuses end with the next one.
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
constexpr int kMinSide = 100;
constexpr int kMaxSide = 8192;

// Indexed by the value of Program, so the rows must keep the order of that enum.
constexpr std::pair<const char*, const char*> kPrograms[] = {
    {"solitaire", "Klondike solitaire."},
    {"solitaire-drive", "The game without a window, driven over standard input."},
    {"solitaire-gallery", "Pictures of every screen, with a report of overflowing texts and missing assets."},
    {"solitaire-monkey", "Erratic players, one for each seed, who look for crashes and dead ends."},
};

int ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // The whole text must be used up: "800px" stops at the p and is refused. Empty text and a number
  // too large for int leave side at 0, which the range check refuses.
  if (std::from_chars(text.data(), end, side).ptr == end && side >= kMinSide && side <= kMaxSide) return side;
  throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kMinSide, kMaxSide));
}

Vec2 ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  // "800x600" gives 800 and 600. Without an x the second side is passed as empty text, which
  // ParseSide refuses; cross + 1 would wrap to 0 and read the whole text again. "800x600x2" fails
  // too, as its second side is "600x2".
  return {ParseSide(text.substr(0, cross)), ParseSide(cross == text.npos ? "" : text.substr(cross + 1))};
}

DateTime ParseNow(std::string_view text) {
  if (const auto now = DateTime::Parse(text)) return *now;
  throw CLI::ValidationError("--now", "expected a local time such as 2026-03-14T09:00:00");
}

void AddOption(CLI::App& parser, const char* name, const char* value_name, const char* help,
               const std::function<void(const std::string&)>& take) {
  parser.add_option_function(name, take, help)->type_name(value_name);
}

// The parser keeps references into the options, so these must stay alive and in place until
// parsing is over.
void AddGameOptions(CLI::App& parser, AppOptions& options) {
  parser.set_version_flag("--version", parser.get_name() + " " + GameVersion());
  parser.add_option("--data-dir", options.data_dir, "Saves, preferences and logs [$XDG_DATA_HOME/solitaire]")
      ->type_name("DIR");
  parser
      .add_option("--services-db", options.services_db,
                  "Accounts, cloud saves and purchases [DIR/services.db]")
      ->type_name("FILE");
  AddOption(parser, "--config", "FILE", "JSON settings over the shipped defaults",
            [&](const std::string& path) { options.config = Config::ReadFile(path); });
  AddOption(parser, "--size", "WxH", "Screen size in pixels",
            [&](const std::string& text) { options.size = ParseSize(text); });
  parser.add_flag("--dev", options.dev, "Show the developer buttons");
}

void AddDriverOptions(CLI::App& parser, AppOptions& options) {
  parser.add_option("--seed", options.seed, "Seed of all randomness")->type_name("N");
  AddOption(parser, "--now", "TIME", "Local time at the start, such as 2026-03-14T09:00:00",
            [&](const std::string& text) { options.now = ParseNow(text); });
  AddOption(parser, "--language", "NAME", "The system language, such as English",
            [&](const std::string& name) { options.language = name; });
}

int Fail(const CLI::App& parser, std::string message, int status) {
  // Line breaks and other control characters become spaces, which keeps the message on one line.
  // The character is taken as unsigned because bytes of UTF-8 text may be negative as plain char
  // and would be blanked as well.
  std::ranges::replace_if(
      message, [](unsigned char c) { return c < ' '; }, ' ');
  fmt::print(stderr, "{}: {}\n", parser.get_name(), message);
  return status;
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(AppOptions)>& run,
               const std::vector<OwnArgument>& own) {
  const auto& [name, description] = kPrograms[static_cast<int>(program)];
  CLI::App parser(description, name);
  for (const OwnArgument& argument : own) {
    // A name without a leading dash is positional, and so required: "DIR" must be given, "--only"
    // may be left out.
    parser.add_option(argument.name, argument.value, argument.help)
        ->required(!argument.name.starts_with('-'));
  }
  AppOptions options;
  AddGameOptions(parser, options);
  // The game itself does not know these options, so giving it --seed is a usage error.
  if (program != Program::kGame) AddDriverOptions(parser, options);
  try {
    parser.parse(argc, argv);
    // Inside the try, so that a StartupError thrown while the program starts also becomes one line
    // and a status. Exceptions of other types pass through to the caller.
    run(std::move(options));
    return 0;
  } catch (const CLI::Success& answered) {
    // Success is itself a kind of ParseError in CLI11, so its handler must stand first, or --help
    // would be reported as a usage error.
    return parser.exit(answered);
  } catch (const CLI::ParseError& error) {
    return Fail(parser, fmt::format("{} (see --help)", error.what()), kUsageError);
  } catch (const StartupError& error) {
    return Fail(parser, error.what(), kFailure);
  }
}
