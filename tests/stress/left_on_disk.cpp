/*
 * Builds a LeftOnDisk from a data folder: the raw bush file first, then the store, opened
 * read-only. ReadLeftOnDisk goes from the integrity check to the numeric rows to the bush copy
 * over one connection, closed on each path that opened it. The helpers return empty results when a
 * query fails, so a damaged store comes back as a described problem.
 */
#include "tests/stress/left_on_disk.h"

#include <sqlite3.h>

#include <map>

#include "engine/platform/files.h"
#include "game/core/bush_status_record.h"

namespace washday::stress {
namespace {

// The first column of the first row of a query, as text; empty when there is none.
std::string QueryText(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  // A query that can't be prepared gives the same empty text as one without rows; the integrity
  // check relies on this to tell failure from "ok".
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return {};
  std::string text;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // SQLite hands back a null pointer for an SQL NULL, which std::string can't be assigned from.
    text = value ? value : "";
  }
  sqlite3_finalize(statement);
  return text;
}

// Every numeric value of the store by key; text values (the bush copy) are left out.
std::map<std::string, double> NumberRows(sqlite3* db) {
  std::map<std::string, double> rows;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &statement, nullptr) != SQLITE_OK) return rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const int kind = sqlite3_column_type(statement, 1);
    if (kind != SQLITE_INTEGER && kind != SQLITE_FLOAT) continue;
    rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = sqlite3_column_double(statement, 1);
  }
  sqlite3_finalize(statement);
  return rows;
}

}  // namespace

LeftOnDisk ReadLeftOnDisk(const std::filesystem::path& dataDir) {
  LeftOnDisk left;
  left.bushFile = engine::ReadBinaryFile(dataDir / "save_bush_data.bytes");
  const std::filesystem::path store = dataDir / "store.db";
  if (!std::filesystem::exists(store)) {
    left.storeIntact = true;  // killed before the first commit: nothing saved, nothing damaged
    return left;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    left.storeProblem = db ? sqlite3_errmsg(db) : "cannot open";
    // A failed open can still leave a handle that needs closing, and closing null does nothing.
    // The message is copied out first, as it belongs to the handle.
    sqlite3_close(db);
    return left;
  }
  const std::string verdict = QueryText(db, "PRAGMA integrity_check");
  left.storeIntact = verdict == "ok";
  // An empty verdict means the check itself didn't run, so the connection's last error is taken
  // before later queries replace it.
  if (!left.storeIntact) left.storeProblem = verdict.empty() ? sqlite3_errmsg(db) : verdict;
  const auto rows = NumberRows(db);
  left.progress.VisitSavedFields([&rows](const std::string& key, auto& value) {
    const auto found = rows.find(key);
    // A key without a numeric row sets its field to zero, overwriting the record's default; the
    // double is cast back to the field's own type.
    value = static_cast<std::decay_t<decltype(value)>>(found == rows.end() ? 0.0 : found->second);
  });
  left.bushCopy = QueryText(db, std::string("SELECT value FROM kv WHERE key = '") + BushStatusRecord::STORE_KEY + "'");
  sqlite3_close(db);
  return left;
}

}  // namespace washday::stress
