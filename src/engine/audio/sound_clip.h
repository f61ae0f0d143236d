#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"

struct Mix_Chunk;

// The asset "Sound/<name>". Its samples are only read when a device plays it.
class SoundClip : public Asset {
 public:
  static std::shared_ptr<SoundClip> Load(std::string_view path);

  SoundClip(std::string path, std::string file, float seconds)
      : path_(std::move(path)), file_(std::move(file)), seconds_(seconds) {}

  const std::string& Path() const { return path_; }
  float Seconds() const { return seconds_; }
  Mix_Chunk* Samples() const;  // needs an open device

 private:
  std::string path_;
  std::string file_;
  float seconds_;
  mutable std::shared_ptr<Mix_Chunk> samples_;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;
