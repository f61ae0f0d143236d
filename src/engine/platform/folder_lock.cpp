/*
 * Locks the data folder by an flock on the folder itself, then proves it writable by making and
 * deleting a small file. The descriptor stays open as long as the object, and the lock with it.
 */
#include "engine/platform/folder_lock.h"

#include <sys/file.h>

#include <cstdlib>

#include "engine/platform/file_descriptor.h"
#include "engine/platform/files.h"
#include "engine/platform/startup_error.h"

FolderLock::FolderLock(const std::string& folder) {
  files::MakeFolder(folder);
  folder_ = std::make_unique<FileDescriptor>(folder, O_RDONLY | O_DIRECTORY);
  // Only EWOULDBLOCK means that another holds the lock; a file system that cannot lock does not
  // stop the game.
  if (*folder_ && flock(folder_->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartupError("another game is already running on the data folder " + folder);
  }
  // Permission bits do not tell: the disk may be read-only, and root passes them all.
  const std::string probe = folder + "/.writable";
  // A folder that could not be opened ends up here too, and is reported as not writable.
  const bool writable = *folder_ && FileDescriptor(probe, O_WRONLY | O_CREAT) && files::Delete(probe);
  if (!writable) throw StartupError("cannot write to the data folder " + folder);
}

// Defined here because unique_ptr needs the complete FileDescriptor, which the header only
// declares.
FolderLock::~FolderLock() = default;

std::string DefaultDataFolder(const std::string& name) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative path is ignored, as the XDG rules ask, and HOME is tried next.
  if (data_home && *data_home == '/') return data_home + ("/" + name);
  const char* home = std::getenv("HOME");
  if (home && *home) return home + ("/.local/share/" + name);
  throw StartupError("there is no home folder; name a data folder with --data-dir");
}
