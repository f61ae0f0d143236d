/*
 * Builds picture addresses from a sprite name, or from a piece's id and level.
 */
#include "events/merge/merge_art.h"

#include <fmt/core.h>

#include "events/merge/merge_cfg.h"

namespace merge_art {

std::string Common(const char* sprite) { return fmt::format("{}/{}", kCommonAtlas, sprite); }

std::string Piece(int mergeId, int level) {
  // A bubble with id 11001 at level 3 gives kind 1001 and the sprite "1001_3" in kBallAtlas.
  const int kind = MergeCfg::WithoutBubble(mergeId);
  return fmt::format("{}/{}_{}", kind == MergeCfg::kMain ? kBallAtlas : kCommonAtlas, kind, level);
}

}  // namespace merge_art
