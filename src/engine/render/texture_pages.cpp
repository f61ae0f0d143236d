/*
 * Packs pictures onto shared square textures, each cut into shelves whose free stretches are kept
 * as spans. Add() frames a picture, reserves room, copies the pixels there and returns an upload
 * that owns the room; destroying that upload gives the room back through Release(). Uploads hold
 * the pages weakly, so they may outlive them. A Room names its page by address and its shelf by
 * index, and both must stay valid while an upload holds it.
 */
#include "engine/render/texture_pages.h"

#include <SDL_render.h>

#include <algorithm>

namespace {

// Shelves come in steps of this height, so that the room a picture leaves fits the next of its kind.
constexpr int kShelfStep = 16;

// Rounds up to a whole step: 16 stays 16, 17 becomes 32.
int ShelfHeightFor(int height) { return (height + kShelfStep - 1) / kShelfStep * kShelfStep; }

// The picture inside a frame of its own edge pixels.
Bitmap Framed(const Bitmap& picture, int border) {
  Bitmap framed = Bitmap::Filled(picture.width + 2 * border, picture.height + 2 * border, 0);
  for (int y = 0; y < framed.height; ++y) {
    // Rows beyond the picture repeat its first or last, so that linear filtering at an edge meets
    // the picture's own colour and not a neighbour's. The picture must not be empty.
    const Pixel* from = &picture.pixels[std::clamp(y - border, 0, picture.height - 1) * picture.width];
    Pixel* to = &framed.pixels[y * framed.width];
    std::fill_n(to, border, from[0]);
    std::copy_n(from, picture.width, to + border);
    std::fill_n(to + border + picture.width, border, from[picture.width - 1]);
  }
  return framed;
}

}  // namespace

class TexturePages::Upload : public Texture::Upload {
 public:
  Upload(std::weak_ptr<TexturePages> pages, Room room, TexturePlace place)
      : pages_(std::move(pages)), room_(room), place_(place) {}
  ~Upload() override {
    // Once the pages are gone, or are being destroyed, the lock fails and there is no room to give
    // back.
    if (const auto pages = pages_.lock()) pages->Release(room_);
  }

  const TexturePlace& Place() const { return place_; }
  bool IsOn(const TexturePages& pages) const { return pages_.lock().get() == &pages; }

 private:
  std::weak_ptr<TexturePages> pages_;
  Room room_;
  TexturePlace place_;
};

TexturePages::~TexturePages() {
  // A renderer that is gone took its textures with it, so they must not be destroyed a second
  // time.
  if (renderer_.expired()) return;
  for (const auto& page : pages_) SDL_DestroyTexture(page->texture);
}

std::unique_ptr<Texture::Upload> TexturePages::Add(const std::shared_ptr<TexturePages>& pages,
                                                   const Bitmap& picture) {
  if (picture.width > kLargestSide || picture.height > kLargestSide || picture.IsEmpty()) return nullptr;
  const Bitmap framed = Framed(picture, kBorder);
  const Room room = pages->Reserve(framed.width, framed.height);
  if (!room.page) return nullptr;

  const SDL_Rect area{room.span.from, room.page->shelves[room.shelf].top, framed.width, framed.height};
  if (SDL_UpdateTexture(room.page->texture, &area, framed.pixels.data(),
                        framed.width * static_cast<int>(sizeof(Pixel))) != 0) {
    // No upload exists yet that would return the room.
    pages->Release(room);
    return nullptr;
  }
  const Vec2 corner(static_cast<float>(area.x + kBorder), static_cast<float>(area.y + kBorder));
  const Vec2 size(static_cast<float>(picture.width), static_cast<float>(picture.height));
  // Texture coordinates are fractions of the page and leave the border out.
  const TexturePlace place{room.page->texture, Rect{corner / kPageSide, (corner + size) / kPageSide},
                           picture.IsOpaque()};
  return std::make_unique<Upload>(pages, room, place);
}

TexturePlace TexturePages::PlaceOf(const Texture::Upload& upload) const {
  const auto* paged = dynamic_cast<const Upload*>(&upload);
  // An upload of another kind, or one that sits on other pages, yields an empty place.
  return paged && paged->IsOn(*this) ? paged->Place() : TexturePlace{};
}

// Tries shelves of exactly this height, then a new shelf on a page with height left, then a new
// page. Width and shelf height must not exceed kPageSide, since a fresh shelf is taken to have
// room. A room without a page means that no texture could be made.
TexturePages::Room TexturePages::Reserve(int width, int height) {
  const int shelf_height = ShelfHeightFor(height);
  Room room;
  for (const auto& page : pages_) {
    for (int shelf = 0; shelf < static_cast<int>(page->shelves.size()); ++shelf) {
      if (page->shelves[shelf].height == shelf_height && TakeFromShelf(*page, shelf, width, room))
        return room;
    }
  }
  for (const auto& page : pages_) {
    if (page->used_height + shelf_height > kPageSide) continue;
    page->shelves.push_back({page->used_height, shelf_height, {{0, kPageSide}}});
    page->used_height += shelf_height;
    TakeFromShelf(*page, static_cast<int>(page->shelves.size()) - 1, width, room);
    return room;
  }
  Page* page = NewPage();
  if (!page) return room;
  page->shelves.push_back({0, shelf_height, {{0, kPageSide}}});
  page->used_height = shelf_height;
  TakeFromShelf(*page, 0, width, room);
  return room;
}

bool TexturePages::TakeFromShelf(Page& page, int shelf, int width, Room& room) {
  std::vector<Span>& free = page.shelves[shelf].free;
  const auto fits =
      std::ranges::find_if(free, [width](const Span& span) { return span.to - span.from >= width; });
  if (fits == free.end()) return false;
  room = {&page, shelf, {fits->from, fits->from + width}};
  // Taking 25 from a free span of 40 to 100 hands out 40 to 65 and leaves 65 to 100. Used-up spans
  // are erased, so none stays behind empty.
  fits->from += width;
  if (fits->from == fits->to) free.erase(fits);
  ++page.pictures;
  return true;
}

TexturePages::Page* TexturePages::NewPage() {
  const auto renderer = renderer_.lock();
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide)
                                  : nullptr;
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // only smoother, where it is supported
  // Each page has its own allocation, so the pointers in rooms stay valid while pages_ grows.
  pages_.push_back(std::make_unique<Page>(Page{.texture = texture}));
  return pages_.back().get();
}

void TexturePages::Release(const Room& room) {
  Page& page = *room.page;
  std::vector<Span>& free = page.shelves[room.shelf].free;
  // Free spans stay sorted and never touch: with 0 to 40 and 65 to 100 free, releasing 40 to 65
  // joins the right one first, then the left, and leaves 0 to 100.
  auto after = std::ranges::find_if(free, [&](const Span& span) { return span.from >= room.span.to; });
  after = free.insert(after, room.span);
  if (after + 1 != free.end() && (after + 1)->from == after->to) {
    after->to = (after + 1)->to;
    free.erase(after + 1);
  }
  if (after != free.begin() && (after - 1)->to == after->from) {
    (after - 1)->to = after->to;
    free.erase(after);
  }

  if (--page.pictures == 0) {
    if (!renderer_.expired()) SDL_DestroyTexture(page.texture);
    // This frees what `page` and `free` refer to, so nothing below may run.
    std::erase_if(pages_, [&](const auto& each) { return each.get() == &page; });
    return;
  }
  // Empty shelves at the bottom of the page give their height back to shelves of any kind.
  const auto is_empty = [](const Shelf& shelf) {
    // Because neighbouring spans are joined, a shelf without pictures has exactly one span, as
    // wide as the page.
    return shelf.free.size() == 1 && shelf.free[0].from == 0 && shelf.free[0].to == kPageSide;
  };
  // Shelves go only from the end, as removing one in the middle would shift the indexes that rooms
  // hold.
  while (!page.shelves.empty() && is_empty(page.shelves.back())) {
    page.used_height = page.shelves.back().top;
    page.shelves.pop_back();
  }
}
