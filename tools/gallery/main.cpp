// Writes a picture of every screen in a telling state, and contact sheets of them all.

#include <fmt/core.h>

#include <algorithm>

#include "app/command_line.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/startup_error.h"
#include "gallery/contact_sheet.h"
#include "gallery/stage.h"

namespace {

// A word matches anywhere in a name, so "quit,rating" picks both dialog_quit and dialog_rating.
// Empty `words` let every scene through.
bool IsWanted(const GalleryScene& scene, const std::string& words) {
  return words.empty() || std::ranges::any_of(Split(words, ','), [&](std::string_view word) {
           return scene.name.find(word) != std::string::npos;
         });
}

void Save(const Bitmap& picture, const std::string& file) {
  if (!picture.SavePng(file)) throw StartupError("cannot write " + file);
}

// Cuts the span from the front until nothing is left: 20 thumbnails give sheets of 8, 8 and 4,
// numbered from 1. With no thumbnails it writes nothing.
void SaveSheets(std::span<const Thumbnail> thumbnails, const std::string& folder) {
  for (int number = 1; !thumbnails.empty(); ++number) {
    const std::size_t count = std::min(thumbnails.size(), kThumbnailsOnASheet);
    const std::string file = fmt::format("{}/sheet_{}.png", folder, number);
    Save(ContactSheet(thumbnails.first(count)), file);
    fmt::print("{}\n", file);
    thumbnails = thumbnails.subspan(count);
  }
}

// Faults are printed and counted instead of thrown at once, so one bad scene doesn't cost the
// pictures of the others. The program still fails at the end, after the sheets are written.
void WriteGallery(const std::string& folder, const std::string& only, const AppOptions& options) {
  if (!files::MakeFolder(folder)) throw StartupError("cannot make " + folder);
  std::vector<Thumbnail> thumbnails;
  // The file is saved before the move, because Thumbnail takes the bitmap over and shrinks it.
  const auto take_picture = [&](const std::string& name, Stage& stage) {
    Bitmap picture = stage.Picture();
    Save(picture, fmt::format("{}/{}.png", folder, name));
    thumbnails.emplace_back(name, std::move(picture));
  };
  int faults = 0;
  for (const GalleryScene& scene : GalleryScenes()) {
    if (!IsWanted(scene, only)) continue;
    for (const std::string& fault : Stage::Play(scene, options, take_picture)) {
      fmt::print("{}\n", fault);
      ++faults;
    }
  }
  // Has to wait until the scenes have been played, since ContactSheet lays its captions out in the
  // shared scene.
  SaveSheets(thumbnails, folder);
  // Comes before the check for no pictures, so that a scene which failed before its first picture
  // is reported as a fault and not as a name that matched nothing.
  if (faults > 0) throw StartupError(fmt::format("{} faults", faults));
  if (thumbnails.empty()) throw StartupError("no scene's name holds " + only);
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  std::string only;
  // The lambda captures both strings by reference, so it reads what they hold when it runs and not
  // the empty text they start with.
  return RunProgram(
      Program::kGallery, argc, argv, [&](const AppOptions& options) { WriteGallery(folder, only, options); },
      {{"DIR", "Where the pictures go", folder},
       {"--only", "Only the scenes whose names hold one of these words, such as quit,rating", only}});
}
