// The device, the save, the clock and the providers.

#include <fmt/core.h>

#include <algorithm>

#include "drive/inspect.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/player/user_data.h"
#include "home/settings/test_layer.h"
#include "monkey/checks.h"
#include "monkey/monkey.h"
#include "sandbox/settings.h"

namespace monkey {
namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// Russian has ad networks of its own, and Dutch is a language without texts.
constexpr const char* kLanguages[] = {"English",  "English", "Russian", "Russian",          "German",
                                      "Japanese", "French",  "Dutch",   "ChineseSimplified"};
constexpr Vec2 kScreens[] = {{768, 1280}, {1080, 2400}, {1080, 1920}, {1536, 2048}};
// None, and then around the wins at which the features open and the levels run out.
constexpr int kWins[] = {0, 0, 0, 2, 4, 9, 10, 14, 19, 30, 30, 40, 60, 60, 200, 1598};
constexpr int kGold[] = {0, 150, 3000, 100'000};
constexpr int kEventProgress[] = {1, 3, 10, 60};
constexpr double kSmallJumps[] = {kMinute, 20 * kMinute, 3 * kHour};
constexpr double kBigJumps[] = {kHour, kDay, kDay, 3 * kDay, 31 * kDay, 400 * kDay};

// The saves are advanced as a developer would do it, so every event is served.
void Cheat(std::string_view field, int amount) {
  const auto cheats = TestLayer::Cheats();
  std::ranges::find_if(cheats, [&](const auto& cheat) { return cheat.field == field; })->apply(amount);
}

}  // namespace

void Monkey::Begin() {
  ChooseDevice();
  game_.Start(options_);
  if (random_.Chance(0.5f)) UpsetProvider();
  WaitForRecords();
  AdvanceSave();
}

void Monkey::ChooseDevice() {
  const std::string folder = options_.data_dir;
  options_.data_dir = folder + "/phone";
  other_device_ = folder + "/tablet";
  options_.services_db = folder + "/services.db";
  options_.seed = random_.NextBits();
  options_.language = options_.language.value_or(random_.Pick(kLanguages));
  options_.size = options_.size.value_or(random_.Pick(kScreens));
  options_.now = options_.now.value_or(DateTime(2026, 1, 1).AddHours(random_.Range(0, 3 * 365 * 24)));
  options_.dev |= random_.Chance(0.05f);
  travels_in_time_ = random_.Chance(0.4f);
}

void Monkey::AdvanceSave() {
  const int wins = random_.Pick(kWins);
  ++tally_.deeds[fmt::format("runs in {}", *options_.language)];
  ++tally_.deeds[wins == 0 ? "runs from a new save" : "runs from an advanced save"];
  if (wins == 0) return;
  SolitaireMainData& record = *UserData::Instance().m_pSolitaireMainData;
  record.m_bFirstEnterGame = record.m_bDidShowHowToPlayLayer = true;
  Cheat("m_pLevelId_1", wins);
  Cheat("m_pToLevelId", wins + 1);
  Cheat("m_pGoldNum", random_.Pick(kGold));
  wins_ = wins;
  for (int turns = random_.Range(0, 3); turns > 0; --turns) {
    ActivityLoopManager::Inst().m_pActivityLoopData->PreNextActivity();
  }
}

// On the same clock, with the providers as they were.
void Monkey::Launch() {
  tally_.frames += Scene::Inst().Frame();
  options_.now = DateTime::Now();
  options_.seed = random_.NextBits();
  game_.Start(options_);
  event_watch_.Accept();  // the records are read anew
}

void Monkey::WaitForRecords() {
  while (!UserData::Instance().bCanSaveData) game_.Step();
}

void Monkey::Restart() {
  const bool crashes = random_.Chance(0.4f);
  Note(crashes ? "crash and restart" : "quit and restart");
  ++tally_.deeds[crashes ? "restarts without saving" : "restarts"];
  const Belongings before = CountBelongings();
  // Until its records are loaded the game saves nothing, so a quit then can lose nothing either.
  const bool has_records = UserData::Instance().bCanSaveData;
  if (!crashes) game_.Quit();
  if (random_.Chance(0.3f)) MoveClock();
  Launch();
  WaitForRecords();
  if (!crashes && has_records) CheckNothingLostSince(before);
}

// The two share their accounts, so their cloud saves come into conflict.
void Monkey::ChangeDevice() {
  Note("change to the other device");
  game_.Quit();
  std::swap(options_.data_dir, other_device_);
  Launch();
}

void Monkey::Minimise() {
  Note("pause and resume");
  game_.Pause();
  if (random_.Chance(0.3f)) MoveClock();
  game_.Resume();
}

void Monkey::MoveClock() {
  double seconds = travels_in_time_ ? random_.Pick(kBigJumps) : random_.Pick(kSmallJumps);
  // To just before midnight, so that the day changes under whatever comes next.
  if (random_.Chance(0.15f)) seconds = kDay - DateTime::Now().TimeOfDay().TotalSeconds() - 2;
  if (random_.Chance(0.3f)) seconds = -seconds;
  Note(fmt::format("skip {:.0f}", seconds));
  game_.Skip(seconds);
}

// As often as not all of them recover, or the monkey would never get to buy, watch or sign in.
void Monkey::UpsetProvider() {
  const bool recovers = random_.Chance(0.4f);
  const sandbox::Setting* victim = &random_.Pick(sandbox::kSettings);
  for (const sandbox::Setting& setting : sandbox::kSettings) {
    if (setting.choices.empty() || !(recovers || &setting == victim)) continue;
    const auto choices = Split(setting.choices, '|');
    const int choice = recovers ? 0 : random_.Range(1, static_cast<int>(choices.size()));
    SetProvider(std::string(setting.key), std::string(choices[choice]));
  }
}

void Monkey::EndStalls() {
  for (const sandbox::Setting& setting : sandbox::kSettings) {
    const std::string key(setting.key);
    if (!sandbox::Is(key, "stall")) continue;
    ++tally_.deeds["stalls waited out on " + TopScreen()];
    SetProvider(key, std::string(Split(setting.choices, '|').front()));
  }
}

void Monkey::SetProvider(const std::string& key, const std::string& value) {
  if (sandbox::Is(key, value)) return;
  Note(fmt::format("service {} {}", key, value));
  sandbox::Set(key, value);
  options_.config["sandbox." + key] = value;
}

// What many hands would earn in the running events.
void Monkey::Windfall() {
  if (TopScreen() != "HomeLayer") return;
  const int amount = random_.Pick(kEventProgress);
  trace_.Add(fmt::format("the events gain {}\n", amount));
  Cheat("m_pAddTurntableNum", amount);
  event_watch_.Accept();
  DigNearlyDone();
}

}  // namespace monkey
