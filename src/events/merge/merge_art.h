#pragma once

#include <string>

// The addresses of the merge event's pictures.
namespace merge_art {

inline constexpr char kBallAtlas[] = "Assets/MergeResources/MergeCinderella/MergeCinderellaLayer.spriteatlas";
inline constexpr char kCommonAtlas[] = "Assets/MergeResources/MergeCommon/MergeCommon.spriteatlas";
inline constexpr char kScenery[] = "SpriteAtlas/MergeScenery/";

std::string Common(const char* sprite);
// A bubble has the picture of the piece inside.
std::string Piece(int mergeId, int level);
inline std::string Currency() { return Common("fairy_wand"); }

}  // namespace merge_art
