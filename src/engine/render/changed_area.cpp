/*
 * Compares two draw lists and returns the rectangles to redraw. Batches alike at the start and the
 * end are dropped, and what remains is compared piece by piece or counted whole. Each difference
 * adds the area it covered before and the one it covers now. Merge then reduces these to at most
 * kMostAreas rectangles.
 */
#include "engine/render/changed_area.h"

#include <algorithm>
#include <span>

namespace {

// More rectangles cost more passes over the frame than they save in pixels.
constexpr std::size_t kMostAreas = 4;
// Beyond this many changed pictures, one rectangle around them all will do.
constexpr std::size_t kMostPieces = 64;
// AddQuad appends two triangles of three vertices.
constexpr std::size_t kQuadVertices = 6;

using Batches = std::span<const DrawList::Batch>;

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

std::span<const Vertex> VerticesOf(const DrawList& list, const DrawList::Batch& batch) {
  return {list.Vertices().data() + batch.first_vertex, static_cast<std::size_t>(batch.vertex_count)};
}

// Leaves out first_vertex, since an unchanged batch starts elsewhere when one before it has grown.
// The texture's id is compared as well as its pointer, because a later texture can reuse an
// address.
bool AreSame(const DrawList& a, const DrawList::Batch& x, const DrawList& b, const DrawList::Batch& y) {
  return x.paint == y.paint && x.texture_id == y.texture_id && x.level == y.level && x.clip == y.clip &&
         std::ranges::equal(VerticesOf(a, x), VerticesOf(b, y));
}

// What the triangles can reach on the canvas.
void AddReach(const DrawList& list, const DrawList::Batch& batch, std::span<const Vertex> vertices,
              std::vector<Rect>& areas) {
  if (vertices.empty()) return;
  // Starts from a real vertex, since an empty rectangle at the origin would stretch the result to
  // there.
  Rect reach{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) reach = Union(reach, {vertex.position, vertex.position});
  reach = reach.Intersection(batch.clip ? batch.clip->Intersection(list.Canvas()) : list.Canvas());
  if (!reach.IsEmpty()) areas.push_back(reach);
}

// Batches that differ only in some of their pictures count only those, before and after.
void AddDifferences(const DrawList& before, const DrawList::Batch& x, const DrawList& after,
                    const DrawList::Batch& y, std::vector<Rect>& areas) {
  const std::span<const Vertex> old_vertices = VerticesOf(before, x), new_vertices = VerticesOf(after, y);
  const bool alike = x.paint == y.paint && x.texture_id == y.texture_id && x.level == y.level &&
                     x.clip == y.clip && x.vertex_count == y.vertex_count;
  if (!alike) {
    AddReach(before, x, old_vertices, areas);
    AddReach(after, y, new_vertices, areas);
    return;
  }
  // With 12 vertices there are two pieces of six, with 9 three of three. A count divisible by six
  // may also come from single triangles, which are then compared in twos. The count must be a
  // multiple of 3 for the last subspan to fit.
  const std::size_t piece = x.vertex_count % kQuadVertices == 0 ? kQuadVertices : 3;
  for (std::size_t first = 0; first < old_vertices.size(); first += piece) {
    const auto old_piece = old_vertices.subspan(first, piece), new_piece = new_vertices.subspan(first, piece);
    if (std::ranges::equal(old_piece, new_piece)) continue;
    // The old place needs redrawing to remove the picture, the new one to show it.
    AddReach(before, x, old_piece, areas);
    AddReach(after, y, new_piece, areas);
  }
}

// Joins rectangles that overlap, then the pairs that waste least, until few are left.
void Merge(std::vector<Rect>& areas) {
  if (areas.size() > kMostPieces) {
    Rect all = areas[0];
    for (const Rect& area : areas) all = Union(all, area);
    areas = {all};
  }
  // The search starts over after each join, because the grown rectangle may now overlap one it
  // missed before.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < areas.size() && !joined; ++j) {
        if (!areas[i].Overlaps(areas[j])) continue;
        areas[i] = Union(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  while (areas.size() > kMostAreas) {
    std::size_t best_i = 0, best_j = 1;
    // Negative means no pair has been tried yet. Rectangles that don't overlap have a union at
    // least as large as both together, so a real waste isn't negative.
    float least_waste = -1;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        // Waste is what the union covers beyond the two. Two 10 by 10 squares with a gap of 10
        // between them waste 300 - 200 = 100.
        const float waste = AreaOf(Union(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
        if (least_waste < 0 || waste < least_waste) least_waste = waste, best_i = i, best_j = j;
      }
    }
    areas[best_i] = Union(areas[best_i], areas[best_j]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best_j));
    // The union may reach over other rectangles, so overlaps are joined again. This inner call
    // returns with few enough left to end the loop.
    Merge(areas);
  }
}

}  // namespace

std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after) {
  // Under another view the same vertices land on other pixels, so comparing them would prove
  // nothing.
  if (before.Canvas() != after.Canvas() || before.PixelsPerUnit() != after.PixelsPerUnit()) {
    return {after.Canvas()};
  }
  Batches old_batches = before.Batches(), new_batches = after.Batches();
  // What both start and end with is alike.
  while (!old_batches.empty() && !new_batches.empty() &&
         AreSame(before, old_batches.front(), after, new_batches.front())) {
    old_batches = old_batches.subspan(1);
    new_batches = new_batches.subspan(1);
  }
  while (!old_batches.empty() && !new_batches.empty() &&
         AreSame(before, old_batches.back(), after, new_batches.back())) {
    old_batches = old_batches.first(old_batches.size() - 1);
    new_batches = new_batches.first(new_batches.size() - 1);
  }
  // Between, batches are paired off when as many remain on both sides; otherwise all of them count.
  const bool paired = old_batches.size() == new_batches.size();
  std::vector<Rect> areas;
  if (paired) {
    for (std::size_t i = 0; i < old_batches.size(); ++i) {
      AddDifferences(before, old_batches[i], after, new_batches[i], areas);
    }
  } else {
    for (const DrawList::Batch& batch : old_batches)
      AddReach(before, batch, VerticesOf(before, batch), areas);
    for (const DrawList::Batch& batch : new_batches) AddReach(after, batch, VerticesOf(after, batch), areas);
  }
  // Equal lists leave nothing to merge, and the result is empty.
  Merge(areas);
  return areas;
}
