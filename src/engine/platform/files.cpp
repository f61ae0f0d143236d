#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/file_descriptor.h"

namespace fs = std::filesystem;

namespace {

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
  return WriteAll(file, contents) && fsync(file.Get()) == 0;
}

}  // namespace

namespace files {

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
  const FileDescriptor file(path, O_RDONLY);
  if (!file) return std::nullopt;
  std::string contents;
  char buffer[1 << 14];
  while (const ssize_t count = read(file.Get(), buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) contents.append(buffer, count);
  }
  return contents;
}

bool Write(const std::string& path, std::string_view contents) {
  const std::string draft = path + ".tmp";
  if (WriteToDisk(draft, contents) && Rename(draft, path)) return true;
  unlink(draft.c_str());
  return false;
}

bool Append(const std::string& path, std::string_view contents) {
  return WriteAll(FileDescriptor(path, O_WRONLY | O_CREAT | O_APPEND), contents);
}

bool Rename(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()) == 0; }

bool Delete(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

bool MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return fs::is_directory(path, error);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator();
       entry.increment(error)) {
    paths.push_back(entry->path());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace files

DataFolder::~DataFolder() {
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
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  return path;
}
