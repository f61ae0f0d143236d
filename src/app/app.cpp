/*
 * Puts the game together from its options and keeps each engine step's saves in one set. The
 * constructor settles the paths, takes the folder lock and builds the engine, then sets up the
 * log, settings, services and templates in that order. Launch comes after it, since the scene
 * needs what the constructor registered.
 */
#include "app/app.h"

#include "app/templates.h"
#include "app/version.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "frame/player/user_data.h"
#include "frame/root/templates.h"
#include "frame/save/vh_save_data.h"
#include "sandbox/sandbox.h"
#include "services/analytics/firebase_manager.h"

namespace {

void Apply(const AppOptions& options) {
  // Runs before package_id is read below, so an override in the options reaches Application. Set
  // throws for a key that the defaults lack.
  for (const auto& [key, value] : options.config) Config::Inst().Set(key, value);
  if (options.seed) Random::Inst().Seed(*options.seed);
  if (options.now) Clock::Inst().Set(*options.now);
  if (options.language) Device::Inst().system_language = *options.language;

  Application& application = Application::Inst();
  application.version = GameVersion();
  application.package_id = Config::Inst().Text("package_id");
  application.is_dev = options.dev;
}

}  // namespace

// Members are initialised in the order the class declares them, so data_dir_ must stay declared
// before services_db_ and lock_, which use it.
App::App(const AppOptions& options)
    : data_dir_(options.data_dir.empty() ? DefaultDataFolder("solitaire") : options.data_dir),
      services_db_(options.services_db.empty() ? data_dir_ + "/services.db" : options.services_db),
      lock_(data_dir_),
      engine_(options.size.value_or(Vec2(kCanvasWidth, kMinCanvasHeight))) {
  DataFolder::Inst().Set(data_dir_);
  if (!Log::OpenFile(DataFolder::Inst().PathOf("solitaire.log"))) Log::Warn("Cannot open the log file");
  Apply(options);
  sandbox::InstallProviders(services_db_);
  RegisterTemplates();
  // What one step changes in several records, such as a spin spent and its prize owed, is saved as one; so
  // is every record, when a grant of the step asked for it.
  engine_.before_step.Add(engine_, [] { VHSaveData::Inst().BeginSet(); });
  engine_.after_step.Add(engine_, [] {
    // Must come before EndSet, or the player's save would fall outside the set. There may be no
    // player yet, hence IfAlive.
    if (UserData* player = UserData::IfAlive()) player->SaveIfAsked();
    VHSaveData::Inst().EndSet();
  });
}

App::~App() { Log::CloseFile(); }

void App::Launch() {
  Log::Info("Solitaire {} starts", GameVersion());
  BuildSceneRoot();
  FirebaseManager::Inst().Start();
}

void App::Close() { Application::Inst().NotifyQuitting(); }
