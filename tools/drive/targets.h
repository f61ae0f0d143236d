#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

class Node;

// Where a finger must go to touch a target, which is one of
//   "120,-40"                canvas units, origin in the centre, y up
//   "HomeLayer/m_pStartBtn"  a screen, and a node anywhere under it; more names narrow the search down
//   "card:2_13"              a visible spot of that card
//   "pile:7"                 where a card is dropped on that pile
// Throws DriverError when it is malformed, absent, hidden or covered.
Vec2 Locate(std::string_view target);

// The nodes with such a name, hidden ones too, in tree order.
std::vector<Node*> FindNodes(std::string_view name);
// The name that finds a node: "HomeLayer/m_pStartBtn".
std::string NameOf(const Node& node);

// Throws DriverError unless the whole text is a number from `min` to `max`.
double ParseNumber(std::string_view text, double min, double max);
