#include "drive/inspect.h"

#include <algorithm>

#include "drive/targets.h"
#include "engine/assets/assets.h"
#include "engine/motion/motion.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"

bool IsShowing(std::string_view name) { return std::ranges::any_of(FindNodes(name), &Node::IsVisible); }

std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> texts;
  for (const Text* text : Scene::Inst().Root().AllInChildren<Text>()) {
    const bool shows = text->IsLive() && text->GetNode().IsVisible() && text->GetColor().a > 0;
    if (shows && !text->GetText().empty()) {
      texts.push_back({NameOf(text->GetNode()), text->GetText(), text->Overflows()});
    }
  }
  return texts;
}

LiveCounts CountLive() {
  const MotionCounts motion = LiveMotion();
  return {.nodes = Scene::Inst().NodeCount(),
          .tweens = motion.tweens,
          .timers = motion.timers,
          .routines = motion.routines,
          .listeners = EventManager::ListenerCount(),
          .assets = LiveAssetCount()};
}
