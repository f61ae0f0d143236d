/*
 * Reads the scene tree and the engine's counters without changing them. Screens are gathered by
 * walking down from the canvas, parents before children, which gives the order from bottom to top.
 */
#include "drive/inspect.h"

#include <algorithm>

#include "drive/targets.h"
#include "engine/assets/assets.h"
#include "engine/motion/motion.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frame/dialogs/text_tips_layer.h"
#include "frame/events/event_manager.h"
#include "frame/layers/scene_roots.h"
#include "frame/layers/vh_layer.h"

namespace {

bool IsRoot(const Node* node) {
  return node == &Scene::Inst().Canvas() || node == &BackgroundRoot() || node == &CommonUIRoot() ||
         node == &TopRoot();
}

// A node is a screen if it has a VHLayer, or if its name ends in "Layer" or "Sheet" and it hangs
// directly from one of the roots. The roots themselves and the text tips are left out of the
// second case.
bool IsScreen(const Node& node) {
  if (node.Get<VHLayer>()) return true;
  const bool is_named_so = node.Name().ends_with("Layer") || node.Name().ends_with("Sheet");
  return is_named_so && IsRoot(node.Parent()) && !IsRoot(&node) && !node.Get<TextTipsLayer>();
}

void CollectScreens(const Node& parent, std::vector<std::string>& names) {
  for (const Node* node : parent.Children()) {
    // Skips everything below such a node too, so a screen under an inactive parent is not listed.
    if (!node->IsActive() || node->IsDestroyed()) continue;
    if (IsScreen(*node)) names.push_back(node->Name());
    CollectScreens(*node, names);
  }
}

}  // namespace

std::vector<std::string> OpenLayers() {
  std::vector<std::string> names;
  CollectScreens(Scene::Inst().Canvas(), names);
  return names;
}

// Several nodes may share the name; one visible node is enough, and no match gives false.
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
  // Asked once, so that the three motion counts belong to the same moment.
  const MotionCounts motion = LiveMotion();
  return {.nodes = Scene::Inst().NodeCount(),
          .tweens = motion.tweens,
          .timers = motion.timers,
          .routines = motion.routines,
          .listeners = EventManager::ListenerCount(),
          .assets = LiveAssetCount()};
}
