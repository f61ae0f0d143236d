#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"

struct CloudPath {
  std::string collection;
  std::string id;
};

// Documents, each a JSON object. Only the one named after the signed-in user can be reached.
class CloudDatabase {
 public:
  using Done = std::function<void(bool succeeded)>;
  // A read that succeeds without a document found none.
  using OnRead = std::function<void(bool succeeded, const std::optional<std::string>& document)>;

  virtual ~CloudDatabase() = default;
  virtual void Read(const CloudPath& path, const Object& owner, OnRead done) = 0;
  virtual void Write(const CloudPath& path, const std::string& document, const Object& owner, Done done) = 0;
  virtual void Delete(const CloudPath& path, const Object& owner, Done done) = 0;
};
