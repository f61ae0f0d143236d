#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

// 0xAARRGGBB with premultiplied alpha, so that filtering leaves no dark fringe.
using Pixel = std::uint32_t;

// Multiplies all four channels by weight / 256.
constexpr Pixel Scaled(Pixel pixel, std::uint32_t weight) {
  constexpr Pixel kEveryOther = 0x00ff00ff;
  return ((pixel & kEveryOther) * weight >> 8 & kEveryOther) |
         ((pixel >> 8 & kEveryOther) * weight & ~kEveryOther);
}

// A picture in memory, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  static Bitmap Filled(int width, int height, Pixel pixel);
  static Bitmap FromPng(const std::string& path);  // empty when unreadable; safe on any thread

  bool operator==(const Bitmap&) const = default;
  bool IsEmpty() const { return pixels.empty(); }
  bool IsOpaque() const;
  Pixel At(int x, int y) const { return pixels[y * width + x]; }
  Pixel Sample(Vec2 uv) const;  // bilinear, clamped at the edges
  Bitmap Halved() const;
  void TurnGrey();
  void Unpremultiply();
  bool SavePng(const std::string& path) const;
};
