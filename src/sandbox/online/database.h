#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"

struct sqlite3;

namespace sandbox {

// What the store and the cloud keep "on their servers". Games that share the file are devices of one player.
class Database : public Singleton<Database> {
 public:
  using Rows = std::vector<std::vector<std::string>>;

  ~Database() override;

  // The file is opened, or made, on first use.
  void SetPath(std::string path) { path_ = std::move(path); }
  // Runs one statement with a value for each "?". Nothing when it fails, which is logged.
  std::optional<Rows> Run(const char* sql, std::initializer_list<std::string_view> values = {});

 private:
  bool Open();
  std::nullopt_t Fail() const;

  std::string path_;
  sqlite3* handle_ = nullptr;
};

}  // namespace sandbox
