// solitaire-deals generate assets/deals   makes the deal tables anew
// solitaire-deals check                   wins every deal of the compiled tables, and grades the pools

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <fstream>
#include <map>
#include <thread>

#include "deals/generator.h"
#include "deals/players.h"
#include "deals/pools.h"
#include "deals/solver.h"
#include "game/deals/deal_tables.h"

namespace {

using deals::Pool;

constexpr int kReportGames = 100;

// Calls `work` with each position in the pool's ids, on several threads, and shows how far it has got.
void ForEachLevel(const Pool& pool, unsigned threads, const std::function<void(size_t)>& work) {
  // Declared before the workers, so it is destroyed after them: the jthreads join in their
  // destructors at the end of the function, and until then they use this counter and `work` by
  // reference.
  std::atomic<size_t> next = 0;
  // hardware_concurrency() may return 0, which would leave nobody to do the work.
  std::vector<std::jthread> workers(std::max(threads, 1u));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic increment hands each index to one worker. `work` runs on several threads at
      // once, so whatever it shares must be atomic or split by index.
      for (size_t index; (index = next++) < pool.ids.size();) {
        work(index);
        fmt::print(stderr, "{:<22}{:>5} of {}\r", pool.name, index + 1, pool.ids.size());
      }
    });
  }
}

bool Generate(const std::string& folder, std::uint64_t seed, unsigned threads) {
  std::map<std::string_view, std::string> files;
  for (const Pool& pool : deals::Pools()) {
    std::string& text = files[pool.table];
    const std::string_view fallback = deals::FixedDeal(pool.table, deals::kDefaultId);
    // The text is empty only at a table's first pool, so the default line is written once, at the
    // top. Draw1Cfg has no default deal and gets no such line.
    if (text.empty() && !fallback.empty()) text = fmt::format("default {}\n", fallback);

    // Sized before the threads start: each writes to its own element without a lock, and the rows
    // come out in the order of the ids whichever thread finishes first.
    std::vector<std::string> rows(pool.ids.size());
    ForEachLevel(pool, threads, [&](size_t index) {
      rows[index] = fmt::format("{} {}\n", pool.ids[index], deals::GenerateDeal(pool.ids[index], seed));
    });
    for (const std::string& row : rows) text += row;
    fmt::print("{:<22}{:>5} deals made\n", pool.name, rows.size());
  }
  return std::ranges::all_of(files, [&](const auto& file) {
    const std::string path = fmt::format("{}/{}.txt", folder, file.first);
    // Flushed before good() is asked, since a write error could otherwise stay hidden in the
    // buffer until the stream closes.
    const bool written = (std::ofstream(path) << file.second << std::flush).good();
    if (!written) fmt::print(stderr, "Cannot write {}\n", path);
    return written;
  });
}

// The solver searches a simplified copy of the hand, and its line is then replayed on the hand
// itself. A deal passes only if both agree that it is won.
bool ReplaysToWin(const Pool& pool, int id) {
  GameData hand = deals::DealHand(FindDeal(pool.table, id), pool.draw_three);
  const std::optional<deals::Line> line = deals::FindWinningLine(hand);
  const bool won = line && deals::WinsWith(hand, *line);
  if (!won) fmt::print("{} {} was not won\n", pool.table, id);
  return won;
}

bool Check(unsigned threads) {
  std::atomic<int> lost = 0;
  std::string_view table;
  for (const Pool& pool : deals::Pools()) {
    // True at the first pool of each table, provided that pools of one table stand together. The
    // default deal is therefore played once per table, with the draw mode of that first pool.
    const bool starts_table = std::exchange(table, pool.table) != pool.table;
    if (starts_table && !FindDeal(table, deals::kDefaultId).empty()) {
      lost += !ReplaysToWin(pool, deals::kDefaultId);
    }
    std::atomic<int> rates = 0;
    ForEachLevel(pool, threads, [&](size_t index) {
      const int id = pool.ids[index];
      lost += !ReplaysToWin(pool, id);
      // Seeded with the id, so the reported rates are the same on every run and for any number of
      // threads.
      rates += deals::PlainWinRate(deals::DealHand(FindDeal(table, id), pool.draw_three), kReportGames, id);
    });
    fmt::print("{:<22}{:>5} deals; the plain player wins {:.0f}%\n", pool.name, pool.ids.size(),
               1.0 * rates / pool.ids.size());
  }
  fmt::print("{}\n", lost == 0 ? "Every deal was played to a win." : "Some deals were not won.");
  return lost == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  std::uint64_t seed = deals::kShippedSeed;
  unsigned threads = std::thread::hardware_concurrency();

  CLI::App app("Makes and checks the deal tables.");
  // Subcommands take over fallthrough when they are added, so it is set first; it lets --threads
  // also stand after the subcommand's name.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--threads", threads, "How many to use; one for each core unless given");
  CLI::App* generate = app.add_subcommand("generate", "Write the tables");
  generate->add_option("folder", folder, "Where to, usually assets/deals")
      ->required()
      ->check(CLI::ExistingDirectory);
  generate->add_option("--seed", seed, "The same seed gives the same tables")->capture_default_str();
  app.add_subcommand("check", "Play every deal that the game holds to a win, and grade the pools");
  CLI11_PARSE(app, argc, argv);

  return (*generate ? Generate(folder, seed, threads) : Check(threads)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
