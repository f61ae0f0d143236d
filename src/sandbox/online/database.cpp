#include "sandbox/online/database.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/log.h"

namespace sandbox {
namespace {

constexpr int kBusyMilliseconds = 500;  // another game may be writing

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS purchases (
    id INTEGER PRIMARY KEY, product TEXT NOT NULL, price TEXT NOT NULL, time TEXT NOT NULL,
    completed INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS refunds (purchase INTEGER PRIMARY KEY REFERENCES purchases, time TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS documents (
    collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (collection, id));
)";

// The game keeps the ids of the sales it granted, whatever becomes of this file, so a sale's id is one that
// no other ledger repeats. A sale made before keeps its row number, which the game may hold.
constexpr int kWithSaleIds = 1;
constexpr char kAddSaleIds[] = R"(
  ALTER TABLE purchases ADD COLUMN sale TEXT;
  UPDATE purchases SET sale = id;
  CREATE UNIQUE INDEX purchases_by_sale ON purchases (sale);
  PRAGMA user_version = 1;
)";

bool Exec(sqlite3* handle, const char* sql) {
  return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int VersionOf(sqlite3* handle) {
  int version = 0;
  const auto read = [](void* into, int, char** values, char**) {
    *static_cast<int*>(into) = values[0] ? std::atoi(values[0]) : 0;
    return 0;
  };
  sqlite3_exec(handle, "PRAGMA user_version", read, &version, nullptr);
  return version;
}

// In one transaction, since another game on the same file may be setting it up too. Closing the file after a
// failure rolls it back.
bool SetUp(sqlite3* handle) {
  return Exec(handle, "BEGIN IMMEDIATE") && Exec(handle, kSchema) &&
         (VersionOf(handle) >= kWithSaleIds || Exec(handle, kAddSaleIds)) && Exec(handle, "COMMIT");
}

}  // namespace

Database::~Database() { sqlite3_close(handle_); }

bool Database::Open() {
  if (handle_) return true;
  if (sqlite3_open(path_.c_str(), &handle_) == SQLITE_OK &&
      sqlite3_busy_timeout(handle_, kBusyMilliseconds) == SQLITE_OK && SetUp(handle_)) {
    return true;
  }
  Fail();
  sqlite3_close(std::exchange(handle_, nullptr));
  return false;
}

std::optional<Database::Rows> Database::Run(const char* sql, std::initializer_list<std::string_view> values) {
  if (!Open()) return {};
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr) != SQLITE_OK) return Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  for (int index = 0; const std::string_view value : values) {
    sqlite3_bind_text(statement, ++index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  Rows rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text ? text : "");
    }
  }
  if (status != SQLITE_DONE) return Fail();
  return rows;
}

std::nullopt_t Database::Fail() const {
  Log::Error("The services database {} failed: {}", path_, sqlite3_errmsg(handle_));
  return std::nullopt;
}

}  // namespace sandbox
