#include "engine/platform/kv_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/local_date_time.h"

namespace engine {
namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// A wait for a lock held by another process; short, since it would stall a frame.
constexpr int kBusyTimeoutMs = 250;
// About 500 kB of journal between checkpoints (at SQLite's 4 kB pages), each a few
// milliseconds of writing; SQLite's own default lets it grow to 4 MB first.
constexpr const char* kJournalPolicy = "PRAGMA wal_autocheckpoint=128; PRAGMA journal_size_limit=524288";

// Errors by which SQLite itself finds the file's content damaged. Anything else (a full
// disk, an I/O error, no permission, a lock held elsewhere) leaves the file as it is: it
// may well be healthy, and setting it aside would lose the player's progress.
bool MeansDamaged(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A run that could only read the store may have left its shared-memory or journal file
// without write permission (SQLite gives them the store's own mode); once the store is
// writable again, so are they, or no later run could save.
void MatchCompanionModes(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::perms mode = fs::status(file, ec).permissions();
  if (ec || (mode & fs::perms::owner_write) == fs::perms::none) return;
  for (const char* companion : {"-wal", "-shm"}) {
    const fs::path path = file.string() + companion;
    const fs::perms own = fs::status(path, ec).permissions();
    if (ec || (own & fs::perms::owner_write) != fs::perms::none) continue;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    if (!ec) Log::Info("store: " + path.string() + " was left read-only; writable again");
  }
}

// A read-only opening by URI; immutable when there is no journal to replay, for a
// folder where SQLite cannot create its shared-memory file.
std::string ReadOnlyUri(const std::filesystem::path& file, bool immutable) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(c >> 4) & 0xf];
      uri += kHex[c & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

bool HasJournalToReplay(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file.string() + "-wal", ec);
  return !ec && size > 0;
}

// A free name beside the file: "store.db.corrupt-20261223-053000", then "-2", "-3" …
std::filesystem::path AsideName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + LocalDateTime::Now().Format("yyyyMMdd-HHmmss");
  std::filesystem::path candidate = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Renames the file and its journal companions, keeping their pairing, so nothing of
// the damaged store is lost; returns the new name, or empty when the rename failed.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = AsideName(file);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) return {};
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = file.string() + companion;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, aside.string() + companion, ec);
  }
  return aside;
}

KvValue ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 wide = sqlite3_column_int64(statement, column);
      return static_cast<int>(std::clamp<sqlite3_int64>(wide, INT32_MIN, INT32_MAX));
    }
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(statement, column));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
  }
}

}  // namespace

void KvDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

KvDatabase::KvDatabase(sqlite3* connection, bool persistent, bool writable)
    : connection_(connection), persistent_(persistent), writable_(writable) {}

KvDatabase::~KvDatabase() {
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  put_.reset();
  remove_.reset();
  removeAll_.reset();
  sqlite3_close_v2(connection_);
}

std::unique_ptr<KvDatabase> KvDatabase::Open(const std::filesystem::path& file, std::vector<KvRow>& rows) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  MatchCompanionModes(file);
  OpenFailure failure{SQLITE_OK, ""};
  if (auto database = TryOpen(file.string(), Access::Write, rows, failure)) return database;
  if (MeansDamaged(failure.code)) {
    const std::filesystem::path aside = MoveAside(file);
    if (!aside.empty()) {
      Log::Error("store: " + file.string() + " is damaged (" + failure.message + "); moved aside to " + aside.string() +
                 ", starting with an empty store");
      if (auto database = TryOpen(file.string(), Access::Write, rows, failure)) return database;
    }
  } else if (std::filesystem::exists(file, ec)) {
    if (auto database = OpenReadOnly(file, rows)) {
      Log::Error("store: cannot write " + file.string() + " (" + failure.message +
                 "); its progress is read, and saving resumes once it can be written");
      return database;
    }
  }
  Log::Error("store: cannot open " + file.string() + " (" + failure.message +
             "); progress of this run will not be kept");
  return TryOpen(":memory:", Access::Write, rows, failure);
}

std::unique_ptr<KvDatabase> KvDatabase::OpenWritable(const std::filesystem::path& file) {
  MatchCompanionModes(file);
  std::vector<KvRow> rows;
  OpenFailure failure{SQLITE_OK, ""};
  return TryOpen(file.string(), Access::Write, rows, failure);
}

// The store's rows when it cannot be written: through SQLite's read-only mode, or, where
// not even that can set up its shared memory and no journal waits, as an unchanging file.
std::unique_ptr<KvDatabase> KvDatabase::OpenReadOnly(const std::filesystem::path& file, std::vector<KvRow>& rows) {
  OpenFailure failure{SQLITE_OK, ""};
  if (auto database = TryOpen(ReadOnlyUri(file, false), Access::Read, rows, failure)) return database;
  if (MeansDamaged(failure.code) || HasJournalToReplay(file)) return nullptr;
  return TryOpen(ReadOnlyUri(file, true), Access::Read, rows, failure);
}

std::unique_ptr<KvDatabase> KvDatabase::TryOpen(const std::string& name, Access access, std::vector<KvRow>& rows,
                                                OpenFailure& failure) {
  rows.clear();
  sqlite3* connection = nullptr;
  const bool write = access == Access::Write;
  const int flags = (write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) |
                    SQLITE_OPEN_NOMUTEX;
  int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  std::unique_ptr<KvDatabase> database(new KvDatabase(connection, name != ":memory:", write));
  if (code == SQLITE_OK && write) code = database->Configure();
  if (code == SQLITE_OK) code = database->CheckIntegrity();
  if (code == SQLITE_OK) code = database->Prepare();
  if (code == SQLITE_OK) code = database->ReadRows(rows);
  // A read-write opening of a file SQLite could only open for reading is no writable store.
  if (code == SQLITE_OK && write && sqlite3_db_readonly(connection, "main") == 1) code = SQLITE_READONLY;
  if (code == SQLITE_OK) return database;
  failure = {code, connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code)};
  if (code == SQLITE_READONLY && failure.message == "not an error") failure.message = sqlite3_errstr(code);
  if (code == SQLITE_CORRUPT && failure.message.find("integrity") == std::string::npos)
    failure.message = "integrity check failed: " + failure.message;
  rows.clear();
  return nullptr;
}

// Write-ahead journal with NORMAL sync: a commit costs no fsync, and a killed process
// loses nothing committed. Where the journal cannot be WAL, FULL sync keeps the
// rollback journal equally safe. The journal is folded into the database every
// 128 pages and cut back to 512 kB after that (kJournalPolicy), so it stays
// small however long the game runs between pauses.
int KvDatabase::Configure() {
  sqlite3_busy_timeout(connection_, kBusyTimeoutMs);
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(connection_, "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
  Statement journal(raw);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(journal.get());
  if (code != SQLITE_ROW) return code;
  const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
  const bool wal = mode && std::string_view(mode) == "wal";
  journal.reset();
  if (!Execute(wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL")) return sqlite3_errcode(connection_);
  if (wal && !Execute(kJournalPolicy)) return sqlite3_errcode(connection_);
  return Execute(kSchema) ? SQLITE_OK : sqlite3_errcode(connection_);
}

int KvDatabase::CheckIntegrity() {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(connection_, "PRAGMA integrity_check", -1, &raw, nullptr);
  Statement check(raw);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) return code;
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  return verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int KvDatabase::Prepare() {
  struct Wanted {
    Statement& statement;
    const char* sql;
  };
  const Wanted wanted[] = {
      {begin_, "BEGIN"},
      {commit_, "COMMIT"},
      {rollback_, "ROLLBACK"},
      {put_, "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {remove_, "DELETE FROM kv WHERE key = ?1"},
      {removeAll_, "DELETE FROM kv"},
  };
  for (const Wanted& w : wanted) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(connection_, w.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    w.statement.reset(raw);
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

int KvDatabase::ReadRows(std::vector<KvRow>& rows) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(connection_, "SELECT key, value FROM kv WHERE value IS NOT NULL", -1, &raw, nullptr);
  Statement select(raw);
  if (code != SQLITE_OK) return code;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    rows.emplace_back(key ? key : "", ColumnValue(select.get(), 1));
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool KvDatabase::Begin() { return Run(begin_.get()); }
bool KvDatabase::Commit() { return Run(commit_.get()); }
void KvDatabase::Rollback() {
  if (!sqlite3_get_autocommit(connection_)) Run(rollback_.get());
}

bool KvDatabase::Put(std::string_view key, const KvValue& value) {
  sqlite3_stmt* statement = put_.get();
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, 2, *number);
  else if (const float* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 2, *real);
  else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return Run(statement);
}

bool KvDatabase::Remove(std::string_view key) {
  sqlite3_bind_text(remove_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Run(remove_.get());
}

bool KvDatabase::RemoveAll() { return Run(removeAll_.get()); }

bool KvDatabase::Checkpoint() {
  if (!persistent_) return true;
  return sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

std::string KvDatabase::LastError() const { return sqlite3_errmsg(connection_); }
int KvDatabase::LastErrorCode() const { return sqlite3_errcode(connection_); }

std::string KvDatabase::LastFailureKind() const {
  switch (LastErrorCode() & 0xff) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
      return "the store is read-only";
    case SQLITE_IOERR:
      return "input/output error";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "the store is locked";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "the store is damaged";
    default:
      return "error " + std::to_string(LastErrorCode() & 0xff);
  }
}

// Steps a prepared statement to its end and readies it for the next use.
bool KvDatabase::Run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE;
}

bool KvDatabase::Execute(const char* sql) {
  return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace engine
