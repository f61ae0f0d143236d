#pragma once

#include <memory>
#include <string>

class FileDescriptor;

// Keeps a data folder to one running game. The system lifts the lock however the process ends.
class FolderLock {
 public:
  // Makes the folder if need be. Throws StartupError when it cannot be written or is in use.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();

 private:
  std::unique_ptr<FileDescriptor> folder_;
};

// $XDG_DATA_HOME/`name`, or the same under ~/.local/share. Throws StartupError when there is no home.
std::string DefaultDataFolder(const std::string& name);
