#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

class Node;

// The active nodes of a tree from the bottom of the picture to its top. Drawing and hit tests share it,
// so that what looks topmost is what gets the tap.
class DisplayList {
 public:
  struct Entry {
    Node* node = nullptr;
    Transform to_canvas;
    float opacity = 1;
    std::optional<Rect> clip;
    int order = 0;
  };
  enum class Purpose { Drawing, Input };

  // The entries are good until the end of the frame.
  void Collect(Node& root, Purpose purpose);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  void Visit(Node& node, const Entry& inherited, Purpose purpose);

  std::vector<Entry> entries_;
};
