#include "engine/assets/assets.h"

#include <algorithm>

#include "engine/assets/sprite_catalogue.h"

namespace {

struct MissingList : Singleton<MissingList> {
  std::vector<std::string> names;
};

}  // namespace

Sprite LoadSprite(std::string_view address) {
  Sprite sprite = SpriteCatalogue::Inst().Find(address);
  if (!sprite) ReportMissingAsset(address);
  return sprite;
}

void ReportMissingAsset(std::string_view what) {
  auto& names = MissingList::Inst().names;
  if (std::ranges::find(names, what) != names.end()) return;
  names.emplace_back(what);
}

const std::vector<std::string>& MissingAssets() { return MissingList::Inst().names; }

int LiveAssetCount() { return SpriteCatalogue::Inst().LiveCount(); }
