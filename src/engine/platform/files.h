#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"

// File access that never throws. Contents are bytes.
namespace files {

bool Exists(const std::string& path);  // also a link that leads nowhere
// Nothing unless it is a regular file of at most `largest` bytes; never waits for a pipe or device.
std::optional<std::string> Read(const std::string& path,
                                std::size_t largest = std::numeric_limits<std::size_t>::max());
// Where a file that cannot be used is kept: `path`.unreadable, or .unreadable2 beside that, and so on.
std::string AsideName(const std::string& path);
// Renames an unreadable file out of the way, beside any moved before, and logs where it went: the path, or
// nothing when it could not be moved.
std::string MoveAside(const std::string& path);
// All or nothing, even across a power cut: the old contents stay until the new ones are on the disk.
bool Write(const std::string& path, std::string_view contents);
bool Append(const std::string& path, std::string_view contents);
bool Rename(const std::string& from, const std::string& to);  // replaces `to`
bool Delete(const std::string& path);                         // a folder with all it holds; true once gone
bool MakeFolder(const std::string& path);                     // with its parents; true once there
std::vector<std::string> List(const std::string& folder);     // the paths of its entries, sorted

}  // namespace files

// Where this player's files lie. Until it is set, that is a temporary folder which goes with this object.
class DataFolder : public Singleton<DataFolder> {
 public:
  ~DataFolder() override;

  void Set(std::string root) { root_ = std::move(root); }
  const std::string& Root();
  std::string PathOf(std::string_view name) { return Root() + "/" + std::string(name); }
  // The folder of the save files. Nothing else lies in it, so it is safe to wipe.
  std::string PersistentDataPath();

  // A new, empty folder under the system's temporary one.
  static std::string MakeTemporary();

 private:
  std::string root_;
  std::string temporary_;
};
