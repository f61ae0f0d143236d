#pragma once

#include <string>

#include "engine/platform/device.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "home/themes/theme_layer_manager.h"
#include "support/app_fixture.h"

// An App in which the player's data and the themes are loaded, as after the start-up screen.
class PlayerTest : public AppTest {
 protected:
  PlayerTest() { Load(); }

  static UserData& Player() { return UserData::Instance(); }
  static SolitaireMainData& Main() { return *Player().m_pSolitaireMainData; }
  static ThemeLayerManager& Themes() { return ThemeLayerManager::Inst(); }

  static void Load(const std::string& system_language = "English") {
    Player().initData(system_language);
    Themes().Initialize();
  }
  void Reload() {
    Restart();
    Load();
  }

  // Heard gives the names of these events as they were sent since it was last asked.
  void Listen(std::initializer_list<Event<>> events) {
    for (const Event<> event : events) {
      EventManager::Register(event, listener_, [this, event] { heard_.push_back(event.name); });
    }
  }
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

 private:
  Object listener_;
  std::vector<std::string> heard_;
};
