#pragma once

inline constexpr char kMergeItemTemplate[] = "Assets/MergeResources/MergeCommon/MergeItem.prefab";
inline constexpr char kMergeLightTemplate[] = "Assets/MergeResources/MergeCommon/mergeLight.prefab";
inline constexpr char kMergeFingerTemplate[] = "Assets/MergeResources/Finger/Finger.prefab";
inline constexpr char kMergeGuideTemplate[] = "Assets/MergeResources/GuideLayer/GuideLayer.prefab";

// The board and its parts.
void RegisterMergeBoardTemplates();
// The announcement, the new-item popup, the earn-more popup, the gift offer and the screen of what it gave.
void RegisterMergeScreenTemplates();
