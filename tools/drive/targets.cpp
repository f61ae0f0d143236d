/*
 * Turns the text of a target into a canvas point. Locate goes by its form: "card:" and "pile:" go
 * to the table, a comma means coordinates, and the rest is a path of node names. NameOf works the
 * other way and gives a path that FindNodes can follow, which lets names from answers and errors
 * serve as targets.
 */
#include "drive/targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "drive/driver_error.h"
#include "drive/table.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/scene.h"

namespace {

constexpr double kFarthest = 100'000;

// Searches below a match as well, so nested nodes of the same name are all found. Inactive nodes
// are kept, which lets LocateNode tell "hidden" from "there is no".
void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& into) {
  for (Node* node : parent.Children()) {
    if (node->IsDestroyed()) continue;
    if (node->Name() == name) into.push_back(node);
    CollectNamed(*node, name, into);
  }
}

Vec2 LocatePoint(std::string_view target) {
  // Splits at the first comma only; "1,2,3" fails because "2,3" is not a number.
  const std::size_t comma = target.find(',');
  return {ParseNumber(target.substr(0, comma), -kFarthest, kFarthest),
          ParseNumber(target.substr(comma + 1), -kFarthest, kFarthest)};
}

Vec2 LocateNode(std::string_view target) {
  const std::vector<Node*> nodes = FindNodes(target);
  if (nodes.empty()) throw DriverError(fmt::format("there is no {}", target));
  // Of several nodes with this name the first reachable one wins. Only when none can be reached
  // does the code below work out which reason to report.
  for (const Node* node : nodes) {
    if (const auto point = ReachablePoint(*node)) return *point;
  }
  const auto visible = std::ranges::find_if(nodes, &Node::IsVisible);
  if (visible == nodes.end()) throw DriverError(fmt::format("{} is hidden", target));
  const Node* cover = HitTest((*visible)->CanvasBounds().Center());
  if (!cover) throw DriverError(fmt::format("{} is out of reach", target));
  throw DriverError(fmt::format("{} is covered by {}", target, NameOf(*cover)));
}

// Climbs to the nearest node named as a layer or sheet, or else to the one just below the canvas
// or root.
const Node& ScreenOf(const Node& node) {
  const Node* parent = node.Parent();
  const bool is_topmost = !parent || parent == &Scene::Inst().Canvas() || parent == &Scene::Inst().Root();
  const bool is_screen = node.Name().ends_with("Layer") || node.Name().ends_with("Sheet");
  return is_topmost || is_screen ? node : ScreenOf(*parent);
}

}  // namespace

Vec2 Locate(std::string_view target) {
  // Without a colon, npos + 1 wraps to 0 and this is the whole target, which the branches below do
  // not use.
  const std::string_view after_colon = target.substr(target.find(':') + 1);
  if (target.starts_with("card:")) return LocateCard(after_colon);
  if (target.starts_with("pile:")) return LocatePile(after_colon);
  if (target.find(',') != target.npos) return LocatePoint(target);
  return LocateNode(target);
}

// Each part of the path is looked up at any depth below the matches of the part before.
// "HomeLayer/m_pStartBtn" finds every HomeLayer, then every m_pStartBtn inside them. A node inside
// two nested matches is listed twice.
std::vector<Node*> FindNodes(std::string_view name) {
  std::vector<Node*> found{&Scene::Inst().Root()};
  for (std::size_t start = 0; start <= name.size() && !found.empty();) {
    const std::string_view part = name.substr(start, name.find('/', start) - start);
    for (const Node* scope : std::exchange(found, {})) CollectNamed(*scope, part, found);
    // Steps past the slash. After the last part `start` is size + 1, which ends the loop.
    start += part.size() + 1;
  }
  return found;
}

std::string NameOf(const Node& node) {
  const Node& screen = ScreenOf(node);
  return &screen == &node ? node.Name() : screen.Name() + "/" + node.Name();
}

double ParseNumber(std::string_view text, double min, double max) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "5s" is refused. "nan" parses but fails both comparisons,
  // and "inf" fails the upper one.
  if (error == std::errc() && end == text.data() + text.size() && number >= min && number <= max)
    return number;
  throw DriverError(fmt::format("\"{}\" is not a number from {} to {}", text, min, max));
}
