#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

// An open file, closed with this object. False when it could not be opened.
class FileDescriptor {
 public:
  FileDescriptor(const std::string& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (*this) close(number_);
  }

  explicit operator bool() const { return number_ >= 0; }
  int Get() const { return number_; }

 private:
  static constexpr mode_t kNewFileMode = 0666;

  int number_;
};
