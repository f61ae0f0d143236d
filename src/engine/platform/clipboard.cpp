/*
 * Passes text to and from SDL's clipboard while its video part runs, and otherwise falls back on
 * `text_`.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <memory>

void Clipboard::SetText(const std::string& text) {
  text_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::Text() const {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return text_;
  // SDL allocates this text for the caller, who frees it with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}
