// Where the stations of the travel map lie, and what is shown on and beside them.

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/travel/activity_vayren_manager.h"
#include "home/themes/theme_cfg.h"

namespace {

// The ground in tools/art/generators/travel/ground.py leaves room for this road and these pictures.
constexpr Vec2 itemPos[] = {{145, 175}, {-98, 175}, {-270, 315}, {-270, 515},
                            {-88, 655}, {130, 655}, {315, 793},  {315, 985}};
// The last two stations leave the pattern of itemPos: this is the offset of the second-last within
// its block, and the next one that of the last.
constexpr Vec2 pTopRewardPosOffset{145, 175};
constexpr Vec2 pTopRewardPosOffset1{0, 500};
// The pictures stand to the right and to the left of the road by turns.
constexpr Vec2 pImagePos[] = {{420, -100}, {-320, -100}};
// Free height on top of the road's end, added to the map's size.
constexpr float kRoomAboveRoad = 600;

constexpr int kStationsPerPicture = 4;
constexpr int kPicturesPerRound = 4;  // one of the destination, then three common ones
constexpr int kCyclingPictures = 4;   // the common pictures but the first

// Pairs the last part of an atlas path with the stem of its sprite names; the picture's number is
// appended to the stem.
constexpr std::pair<std::string_view, std::string_view> kPictureNames[] = {
    {"Vayren_Common", "tupian"}, {"Vayren_America", "meiguo0"},      {"Vayren_Italy", "yidali0"},
    {"Vayren_Japan", "riben0"},  {"Vayren_Halloween", "halloween0"}, {"Vayren_Christmas", "christmas0"},
};

}  // namespace

// Index 10 is in block 10 / 8 = 1 at place 2, so it lies at (-270, 950 + 315) = (-270, 1265). The
// last two levels are tested first, as they would otherwise land on the regular pattern.
Vec2 ActivityVayrenManager::FigureScrollItemPos(int index) {
  const Vec2 block{0, VayrenUIOffset * static_cast<float>(index / VayrenLoopItemsCount)};
  if (index == TravelLevelCfg::kLevelCount - 1) return block + pTopRewardPosOffset1;
  if (index == TravelLevelCfg::kLevelCount - 2) return block + pTopRewardPosOffset;
  return block + itemPos[index % VayrenLoopItemsCount];
}

// For 20 stations: two blocks make 1900, place 4 adds 655 and the room above 600, so the height is
// 3155. The width of 0 is a difference from the parent, as the content is anchored to both of its
// sides.
Vec2 ActivityVayrenManager::FigureScrollSizeDetla(int itemCount) {
  const auto blocks = static_cast<float>(itemCount / VayrenLoopItemsCount);
  return {0, blocks * VayrenUIOffset + itemPos[itemCount % VayrenLoopItemsCount].y + kRoomAboveRoad};
}

// True for 3, 7, 11 and so on, the last station of each group of four.
bool ActivityVayrenManager::HasTravelPicture(int index) { return (index + 1) % kStationsPerPicture == 0; }

Vec2 ActivityVayrenManager::FigureTravelPicturePos(int index) {
  // Index 3 is in group 0 and gets the right side, index 7 in group 1 the left.
  return pImagePos[index / kStationsPerPicture % 2];
}

// The first common picture marks the start, and is not seen again.
void ActivityVayrenManager::SetTravelPictureImage(Image& image, int index) {
  const int place = index / kStationsPerPicture;
  if (place == 0) return SetCommonPicture(image, 1);
  const int round = (place - 1) / kPicturesPerRound;
  // Places 1, 5, 9 show destination pictures 1, 2, 3, so the destination atlas needs one for each
  // round.
  if (place % kPicturesPerRound == 1) return SetOtherPicture(image, round + 1);
  // Taking off the round skips the places given to destinations, so the common pictures run on
  // without a gap: places 2, 3, 4 show 2, 3, 4, then 6 shows 5 and 7 starts again at 2.
  SetCommonPicture(image, (place - 2 - round) % kCyclingPictures + 2);
}

std::string ActivityVayrenManager::DestinationAtlas() {
  const std::optional<EThemeGameBG> background = GetLastTravelData().Background();
  return background ? ThemeCfg::GetThemeGameBGCfgOfId(*background).GetVayrenPicSpriteAtlasPath()
                    : "SpriteAtlas/Vayren_Italy";
}

std::string ActivityVayrenManager::GetVayrenPicSpriteName(std::string_view spriteAtlasName, int picIndex) {
  for (const auto& [atlas, stem] : kPictureNames) {
    if (atlas == spriteAtlasName) return std::string(stem) + std::to_string(picIndex);
  }
  return "";
}

void ActivityVayrenManager::SetPicture(Image& image, const std::string& atlas, int picIndex) {
  // Cuts the path to its last part for the name table: "SpriteAtlas/Vayren_Italy" with picture 2
  // gives "yidali02". A path without a slash is used whole, since npos + 1 wraps to 0.
  SetSprite(image, atlas, GetVayrenPicSpriteName(atlas.substr(atlas.rfind('/') + 1), picIndex));
}

void ActivityVayrenManager::SetSprite(Image& image, const std::string& atlas, std::string_view name) {
  // If the sprite is not found, the image keeps its former picture and size.
  if (const Sprite sprite = pAllVayrenAtlasDic.GetSprite(atlas, name))
    image.SetSprite(sprite).SetNativeSize();
}

void ActivityVayrenManager::SetRewardIcon(const RewardData& reward, Image& icon) {
  if (reward.m_ePropId == EPropID::SkinGameBg) {
    // For a background m_nNum is the theme's id and not an amount, so the "Num" label is left
    // untouched.
    const ThemeGameBgConfig background = ThemeCfg::GetThemeGameBGCfgOfId(EThemeGameBG{reward.m_nNum});
    return SetSprite(icon, background.GetIconSpriteAtlas(), background.iconName);
  }
  if (reward.m_ePropId != EPropID::Gold && reward.m_ePropId != EPropID::MagicStick) return;
  SetSprite(icon, kCommonAtlas, reward.m_ePropId == EPropID::Gold ? "jinbi" : "btn_magicStick");
  // The label is created hidden, so it has to be switched on here.
  if (Node* amount = icon.GetNode().Find("Num"))
    amount->SetActive(true).Get<Text>()->SetNumber(reward.m_nNum);
}
