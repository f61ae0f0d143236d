/*
 * Reads, replaces and lists files through POSIX calls and std::filesystem, reporting failure by
 * return value. Write goes through a draft beside the target, which takes the target's name only
 * once it is on the disk. DataFolder builds on these functions to give the game its root folder,
 * and makes a temporary one at the first request if none was set.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/file_descriptor.h"
#include "engine/platform/log.h"

namespace fs = std::filesystem;

namespace {

// A single write may take only part of the contents, so the loop drops what was taken and goes on.
// An interrupted call is tried again. False also when the file never opened.
bool WriteAll(const FileDescriptor& file, std::string_view contents) {
  while (file && !contents.empty()) {
    const ssize_t written = write(file.Get(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return static_cast<bool>(file);
}

bool WriteToDisk(const std::string& path, std::string_view contents) {
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  // The data must reach the disk before Write renames the draft, or a power cut could leave the
  // new name on an incomplete file.
  return WriteAll(file, contents) && fsync(file.Get()) == 0;
}

}  // namespace

namespace files {

bool Exists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> Read(const std::string& path, std::size_t largest) {
  // Without O_NONBLOCK a pipe would hold the opening until somebody writes into it.
  const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  // Asks the open descriptor, not the path, so the file examined is the one read even if the path
  // changes meanwhile.
  if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string contents;
  char buffer[1 << 14];
  // Zero marks the end of the file. A signal gives a negative count with EINTR, which passes both
  // tests below and reads again.
  while (const ssize_t count = read(file.Get(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) contents.append(buffer, count);
    // Checked after each block, so an oversized file is given up at most one buffer past the
    // limit. Exactly `largest` bytes are still accepted.
    if (contents.size() > largest) return std::nullopt;
  }
  return contents;
}

std::string AsideName(const std::string& path) {
  std::string aside = path + ".unreadable";
  for (int copy = 2; Exists(aside); ++copy) aside = path + ".unreadable" + std::to_string(copy);
  return aside;
}

std::string MoveAside(const std::string& path) {
  const std::string aside = AsideName(path);
  if (Rename(path, aside)) {
    Log::Error("Cannot read {}; moved it to {}", path, aside);
    return aside;
  }
  Log::Error("Cannot read {}, nor move it aside", path);
  return "";
}

bool Write(const std::string& path, std::string_view contents) {
  const std::string draft = path + ".tmp";
  // The draft lies in the same folder because rename can only replace a file atomically within one
  // file system.
  if (WriteToDisk(draft, contents) && Rename(draft, path)) return true;
  unlink(draft.c_str());
  return false;
}

bool Append(const std::string& path, std::string_view contents) {
  // Unlike Write, this does not wait for the disk, and a failure midway leaves the part already
  // written.
  return WriteAll(FileDescriptor(path, O_WRONLY | O_CREAT | O_APPEND), contents);
}

bool Rename(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()) == 0; }

bool Delete(const std::string& path) {
  std::error_code error;
  // A path that does not exist is no error here, so deleting it counts as success.
  fs::remove_all(path, error);
  return !error;
}

bool MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // The answer comes from this check alone; it overwrites any error from the creation.
  return fs::is_directory(path, error);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  // On an error both the constructor and increment yield the end iterator, so a missing folder
  // gives an empty list.
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator();
       entry.increment(error)) {
    paths.push_back(entry->path());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace files

DataFolder::~DataFolder() {
  // Kept apart from root_, so the temporary folder is removed even if Set has since pointed
  // elsewhere, and a folder given to Set never is.
  if (!temporary_.empty()) files::Delete(temporary_);
}

const std::string& DataFolder::Root() {
  if (root_.empty()) root_ = temporary_ = MakeTemporary();
  return root_;
}

std::string DataFolder::PersistentDataPath() {
  std::string path = PathOf("saves");
  files::MakeFolder(path);
  return path;
}

std::string DataFolder::MakeTemporary() {
  std::string path = fs::temp_directory_path() / "solitaire-XXXXXX";
  // mkdtemp replaces the six X's in place, so `path` then holds the real name.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  return path;
}
