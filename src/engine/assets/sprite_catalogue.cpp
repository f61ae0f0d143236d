/*
 * Reads the measures of the sprites from text lists and makes a sprite when it is first asked for.
 * An entry holds its sprite weakly, so holders share one texture and it goes when the last of them
 * does.
 */
#include "engine/assets/sprite_catalogue.h"

#include <fstream>

#include "engine/assets/asset_folder.h"
#include "engine/render/texture.h"

SpriteCatalogue::SpriteCatalogue() { AddFolder(AssetFile("art")); }

void SpriteCatalogue::AddFolder(const std::string& folder) {
  std::ifstream lines(folder + "/catalogue.txt");
  std::string address;
  Entry entry;
  // Fields are split at white space, so an address cannot contain any. Reading ends at the first
  // line that does not fit.
  while (lines >> address >> entry.size.x >> entry.size.y >> entry.scale >> entry.border.left >>
         entry.border.top >> entry.border.right >> entry.border.bottom) {
    entry.file = folder;
    entry.file.append("/").append(address).append(".png");
    // An address listed again replaces the earlier entry. Sprites already held stay good, but the
    // next Find makes a new one.
    entries_[address] = entry;
  }
}

Sprite SpriteCatalogue::Find(std::string_view address) {
  const auto found = entries_.find(address);
  if (found == entries_.end()) return {};
  Entry& entry = found->second;
  auto data = entry.live.lock();
  if (!data) {
    // The lambda owns a copy of the file name, as decoding may happen much later or on the worker
    // thread.
    const auto decode = [file = entry.file] { return Bitmap::FromPng(file); };
    entry.live = data = std::make_shared<const Sprite::Data>(
        Sprite::Data{std::string(address.substr(address.rfind('/') + 1)), entry.size, entry.border,
                     std::make_shared<Texture>(entry.size * entry.scale, decode)});
  }
  return Sprite(data);
}

std::vector<std::string> SpriteCatalogue::NamesIn(std::string_view atlas) const {
  const std::string prefix = std::string(atlas) + "/";
  std::vector<std::string> names;
  // The map is sorted, so the matches stand together. The slash in the prefix keeps
  // "SpriteAtlas/Kit2/coin" out of "SpriteAtlas/Kit".
  for (auto each = entries_.lower_bound(prefix); each != entries_.end() && each->first.starts_with(prefix);
       ++each) {
    std::string name = each->first.substr(prefix.size());
    // A further slash means a deeper folder, which is not part of this atlas.
    if (name.find('/') == std::string::npos) names.push_back(std::move(name));
  }
  return names;
}

int SpriteCatalogue::LiveCount() const {
  int count = 0;
  for (const auto& [address, entry] : entries_) count += !entry.live.expired();
  return count;
}
