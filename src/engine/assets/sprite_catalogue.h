#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/render/sprite.h"

// Every baked sprite with its measures, so that nothing is decoded just to lay a screen out.
class SpriteCatalogue : public Singleton<SpriteCatalogue> {
 public:
  SpriteCatalogue();

  // Adds the sprites listed in `folder`/catalogue.txt.
  void AddFolder(const std::string& folder);

  Sprite Find(std::string_view address);  // null when unknown
  std::vector<std::string> NamesIn(std::string_view atlas) const;
  int LiveCount() const;

 private:
  struct Entry {
    std::string file;
    Vec2 size;
    float scale = 1;
    Insets border;
    std::weak_ptr<const Sprite::Data> live;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};
