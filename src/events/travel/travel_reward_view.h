#pragma once

#include "engine/core/object.h"

class Image;
class Node;
struct TravelLevelData;

// The icons of a level's one or two rewards, on a station or in the announcement.
struct TravelRewardView {
  void ShowRewardsOf(const TravelLevelData& level) const;
  // Opens the theme screen on the level's background, if it pays one.
  static void PreviewBackgroundOf(const TravelLevelData& level);

  Ref<Image> m_pHardRewardIcon;
  // Null where there is no room for a second reward.
  Ref<Node> m_pAdd;
  Ref<Image> m_pRewardIcon2;
};
