#pragma once

#include <string>

#include "engine/core/singleton.h"

// The system's clipboard; without a window, one of its own.
class Clipboard : public Singleton<Clipboard> {
 public:
  void SetText(const std::string& text);
  std::string Text() const;

 private:
  std::string text_;
};
