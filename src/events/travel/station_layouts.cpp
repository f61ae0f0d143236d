/*
 * Builds the three kinds of stations on the travel map: the ordinary one, the second-last with its
 * own road, and the last with the final prize. Each builder adds a VayrenLevelItem to the root and
 * hands it the nodes it will switch, while the contents for a level arrive later through
 * SetLevelData. An ordinary station is pooled and can turn up at any place of the pattern, so it
 * carries the roads of all eight places, hidden. Roads are measured from the manager's station
 * positions and so follow any change to them.
 */
#include <cmath>
#include <numbers>

#include "engine/assets/template.h"
#include "events/travel/layouts.h"
#include "events/travel/vayren_level_item.h"
#include "frame/kit/kit.h"

namespace travel_layout {
namespace {

// A road's sprites run from left to right, and its bend turns right.
struct Road {
  const char* shape;
  // Flips the sprite across its length, which makes the bend turn left.
  bool mirrored = false;
};

// Entry i is the road from place i to the next one. From place 1 to 2 the way goes left and then
// up, a right turn; from 5 to 6 it goes right and then up, so the bend is mirrored. The last entry
// leads into the next block.
constexpr Road kRoads[ActivityVayrenManager::VayrenLoopItemsCount] = {
    {"straight"}, {"bend"},       {"straight"}, {"bend"},
    {"straight"}, {"bend", true}, {"straight"}, {"bend", true},
};

// Lays a hidden road from the station of that level to the next, and gives its trail.
Image& AddRoad(kit::Panel station, int index, Road road) {
  // Taking index + 1 also works at the end of a block: from place 7 at (315, 985) to index 8 at
  // (145, 1125) the way is (-170, 140).
  const Vec2 way = ActivityVayrenManager::FigureScrollItemPos(index + 1) -
                   ActivityVayrenManager::FigureScrollItemPos(index);
  // Set halfway between the two stations, as the sprite is turned and stretched about its middle.
  const kit::Panel bed =
      station.Frame("Road", Art(std::string("road_") + road.shape), {way.x / 2, way.y / 2});
  // Turned to the direction of the way and stretched in length alone, so the road keeps its
  // thickness. From place 0 to 1 the way is (-243, 0), which gives 180 degrees and a length of
  // 243.
  bed->SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>)
      .SetScale({std::hypot(way.x, way.y) / bed->Size().x, road.mirrored ? -1.0f : 1.0f})
      .Hidden();
  // As a child of the bed the trail takes over its turn, stretch and hiding. Being filled along
  // its length, it can grow from this station towards the next.
  return bed.Picture("Trail", Art(std::string("trail_") + road.shape)).SetFill(Image::Fill::Horizontal);
}

VayrenLevelItem& NewStation(Node& root) {
  // Anchored at the foot of the content, from which the manager measures positions.
  return root.Anchored(anchor::kBottom).Sized(120, 120).Add<VayrenLevelItem>();
}

void AddDiscs(VayrenLevelItem& station, kit::Panel face) {
  station.m_pNormalLock = face.Frame("m_pNormalLock", Art("station_locked"), {});
  station.m_pNormalUnlock = face.Frame("m_pNormalUnlock", Art("station_won"), {});
  station.m_pAnimSpine = face.Clip("m_pAnimSpine", "Travel/station");
}

void AddNumber(VayrenLevelItem& station, kit::Panel face) {
  station.m_pLevelTex = face.Label("m_pLevelTex", {}, kit::kOutlined.Sized(38).OneLine(), {0, 4, 84, 56});
}

void AddRewardTag(VayrenLevelItem& station, kit::Panel setting) {
  const kit::Panel tag = setting.Frame("Tag", Art("reward_tag"), {0, -72});
  const kit::Panel holder = tag.Group("Reward", {-29, 2});
  // The amount's place and size are in the holder's scale: 100 to the right becomes 46 on the tag,
  // and a text size of 52 becomes about 24.
  holder->SetScale(0.46f);
  station.m_pHardRewardIcon =
      AddRewardIcon(holder, "m_pHardRewardIcon", kit::kBody.Sized(52), {100, 0, 116, 76});
  station.m_pHardUnlocked = tag.Frame("m_pHardUnlocked", "tick", {-26, 0, 46});
}

void AddStation(VayrenLevelItem& station, kit::Panel root) {
  station.m_pLevelBtn = root.TapArea("m_pLevelBtn", {0, 0, 120, 120});
  // All that is seen hangs on this group inside the button, so scaling it leaves the tap area as
  // it is.
  const kit::Panel face = kit::Panel(*station.m_pLevelBtn).Group("m_pScaleRoot");
  station.m_pScaleRoot = face;
  station.m_pNormalObj = face.Frame("m_pNormalObj", Art("setting_plain"), {});
  station.m_pHardState = face.Frame("m_pHardState", Art("setting_reward"), {});
  AddRewardTag(station, *station.m_pHardState);
  AddDiscs(station, face);
  // Added after the discs so that it covers them, with the number on top of both.
  station.m_pHardLock = face.Frame("m_pHardLock", Art("station_reward"), {});
  AddNumber(station, face);
}

void BuildStation(Node& root) {
  VayrenLevelItem& station = NewStation(root);
  for (int place = 0; place < ActivityVayrenManager::VayrenLoopItemsCount; ++place) {
    // The position in the list is the place within the block, so the order must match kRoads.
    station.m_pAllLineSlider.push_back(AddRoad(root, place, kRoads[place]));
  }
  station.m_pTravelPicture = kit::Panel(root).Picture("m_pTravelPicture", "");
  AddStation(station, root);
}

// Its road leaves the pattern, and climbs to the last station.
void BuildSecondLastStation(Node& root) {
  VayrenLevelItem& station = NewStation(root);
  // The road is entry 1 and entry 0 is null, so code that walks the list must allow for null.
  station.m_pAllLineSlider = {nullptr, AddRoad(root, VayrenLevelItem::kLast - 1, {"final"})};
  AddStation(station, root);
}

void AddShowcase(VayrenLevelItem& station, kit::Panel prize) {
  prize.Rays("Rays", {0, 0, 400});
  prize.Picture("Stand", Art("prize_stand"), {0, -10});
  // Lies over the stand but under the rewards, which stay clear of the shade.
  station.m_pLockedBg = prize.Frame("m_pLockedBg", Art("prize_shade"), {});
  AddFinalReward(station, prize, 1.3f);
  station.m_pPreviewBgBtn = prize.TapArea("m_pPreviewBgBtn", {0, 0, 200, 230});
  const kit::Panel mount(*station.m_pPreviewBgBtn);
  mount.Picture("Frame", Art("prize_frame"), {0, 0, 171});
  mount.Picture("Lens", Art("preview"), {78, 84, 68});
  prize.Twinkle("Twinkle", {0, 0, 340});
}

void BuildLastStation(Node& root) {
  VayrenLevelItem& station = NewStation(root);
  const kit::Panel showcase = kit::Panel(root).Group("m_pHardState", {0, 196});
  // Here m_pHardState is the whole showcase of the prize and not the setting around the disc, as
  // it is on the other stations.
  station.m_pHardState = showcase;
  AddShowcase(station, showcase);
  // The lock, its clip and the completed clip share this place, so one can follow another without
  // a jump.
  const kit::Place lock{-158, 76};
  station.m_pLastLockImage = showcase.Frame("m_pLastLockImage", Art("big_lock"), lock);
  station.m_pLastLockSpine = showcase.Clip("m_pLastLockSpine", "Travel/last_lock", lock);
  station.m_pCompletedObj = showcase.Clip("m_pCompletedObj", "Travel/completed", lock, "loop");

  station.m_pLevelBtn = kit::Panel(root).TapArea("m_pLevelBtn", {0, 0, 150, 150});
  const kit::Panel face = kit::Panel(*station.m_pLevelBtn).Frame("Setting", Art("setting_reward"), {});
  // Matches the tap area: the usual 120 times 1.25 is 150.
  face->SetScale(1.25f);
  AddDiscs(station, face);
  AddNumber(station, face);
}

}  // namespace

// The map asks the pool for TemplateOf(index), so each name TemplateOf can give needs a builder
// here. Level 0 stands for all the ordinary ones.
void RegisterStations() {
  RegisterTemplate(VayrenLevelItem::TemplateOf(0), BuildStation);
  RegisterTemplate(VayrenLevelItem::TemplateOf(VayrenLevelItem::kLast - 1), BuildSecondLastStation);
  RegisterTemplate(VayrenLevelItem::TemplateOf(VayrenLevelItem::kLast), BuildLastStation);
}

}  // namespace travel_layout
