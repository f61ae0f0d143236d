#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

// Where a picture lies on the device: a whole texture, or a part of a shared one.
struct TexturePlace {
  SDL_Texture* texture = nullptr;
  Rect uv = {{0, 0}, {1, 1}};  // the picture's part of the texture, v = 0 at the top
  bool is_opaque = false;      // every pixel: what it covers needs no blending

  Vec2 Map(Vec2 picture_uv) const { return uv.min + uv.Size() * picture_uv; }
};

// Large textures that small pictures share, so that a frame of many small pictures binds few textures: a
// software rasteriser pays dearly for each change of texture. Each picture keeps a border of its own edge
// pixels, so that filtering at its edges sees what it would see alone.
class TexturePages {
 public:
  static constexpr int kPageSide = 2048;
  static constexpr int kLargestSide = 512;  // larger pictures keep a texture of their own
  static constexpr int kBorder = 2;

  explicit TexturePages(std::weak_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}
  ~TexturePages();
  TexturePages(const TexturePages&) = delete;
  TexturePages& operator=(const TexturePages&) = delete;

  // The upload to keep with the texture: it gives its room back when dropped. Null when the picture is too
  // large, or no page can be made.
  static std::unique_ptr<Texture::Upload> Add(const std::shared_ptr<TexturePages>& pages,
                                              const Bitmap& picture);
  // What an upload that Add() made for these pages shows; an empty place for any other upload.
  TexturePlace PlaceOf(const Texture::Upload& upload) const;

  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Span {
    int from = 0;
    int to = 0;
  };
  struct Shelf {
    int top = 0;
    int height = 0;
    std::vector<Span> free;  // in order, none touching
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int used_height = 0;
    int pictures = 0;
  };
  struct Room {
    Page* page = nullptr;
    int shelf = 0;
    Span span;
  };
  class Upload;

  Room Reserve(int width, int height);
  bool TakeFromShelf(Page& page, int shelf, int width, Room& room);
  Page* NewPage();
  void Release(const Room& room);

  std::weak_ptr<SDL_Renderer> renderer_;
  std::vector<std::unique_ptr<Page>> pages_;
};
