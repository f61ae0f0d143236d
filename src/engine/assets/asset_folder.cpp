/*
 * Finds the asset folder from where the program lies, once, and puts it before relative paths.
 */
#include "engine/assets/asset_folder.h"

#include <SDL_filesystem.h>

#include <filesystem>
#include <memory>

namespace {

std::string FindAssetFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  // SDL may give null, and then the working directory stands in.
  const std::string program_folder = base ? base.get() : "./";
  std::error_code error;
  // With the error code, a failed check counts as no folder instead of throwing.
  const bool is_build = std::filesystem::is_directory(program_folder + "assets", error);
  return program_folder + (is_build ? "assets/" : "../share/solitaire/assets/");
}

}  // namespace

std::string AssetFile(std::string_view relative_path) {
  static const std::string folder = FindAssetFolder();
  return folder + std::string(relative_path);
}
