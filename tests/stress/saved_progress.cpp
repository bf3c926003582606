/*
 * Collects the bush file, the store's integrity and a fixed set of progress fields into one
 * SavedProgress. Each field is fetched by its own query through QueryText on a read-only
 * connection, and an absent key reads as zero. With no store, or one that can't be opened, the
 * fields keep their zero defaults and only storeIntact and storeProblem tell the two apart.
 */
#include "tests/stress/saved_progress.h"

#include <sqlite3.h>

#include "engine/platform/files.h"
#include "game/core/bush_status_record.h"

namespace washday::stress {
namespace {

// The first column of the first row of a query, as text; empty when there is none.
std::string QueryText(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return {};
  std::string text;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    text = value ? value : "";
  }
  sqlite3_finalize(statement);
  return text;
}

// The key is joined into the SQL unescaped, so it has to be a plain literal, as the calls below
// pass. A missing row and a stored 0 both give 0.
int IntKey(sqlite3* db, const std::string& key) {
  const std::string text = QueryText(db, "SELECT value FROM kv WHERE key = '" + key + "'");
  return text.empty() ? 0 : std::stoi(text);
}

}  // namespace

SavedProgress ReadSavedProgress(const std::filesystem::path& dataDir) {
  SavedProgress saved;
  saved.bushFile = engine::ReadBinaryFile(dataDir / "save_bush_data.bytes");
  const std::filesystem::path store = dataDir / "store.db";
  if (!std::filesystem::exists(store)) {
    saved.storeIntact = true;  // killed before the first commit: nothing saved, nothing damaged
    return saved;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    saved.storeProblem = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    return saved;
  }
  const std::string verdict = QueryText(db, "PRAGMA integrity_check");
  saved.storeIntact = verdict == "ok";
  // With no verdict at all, the reason is in the connection's last error, which the queries below
  // would overwrite.
  if (!saved.storeIntact) saved.storeProblem = verdict.empty() ? sqlite3_errmsg(db) : verdict;
  saved.lap = IntKey(db, "data_lap_count");
  saved.dayIndex = IntKey(db, "data_day_index");
  saved.dayFirst = IntKey(db, "data_day_first");
  saved.sticked = IntKey(db, "data_sticked");
  saved.money = IntKey(db, "data_money");
  saved.bushCopy = QueryText(db, std::string("SELECT value FROM kv WHERE key = '") + BushStatusRecord::STORE_KEY + "'");
  sqlite3_close(db);
  return saved;
}

}  // namespace washday::stress
