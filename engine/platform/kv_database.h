#pragma once
// The SQLite side of the key-value store: one table of key → value, opened crash-safe,
// with its statements prepared once so a frame's commit costs only the rows it writes.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/kv_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KvDatabase {
 public:
  // Opens the file and reads every row into rows. A file SQLite finds damaged is moved
  // aside and replaced by an empty one; a file that can be read but not written (full
  // disk, read-only file or folder) is opened for reading only (OpenWritable tries again
  // later); when no file can be used, an in-memory database stands in.
  static std::unique_ptr<KvDatabase> Open(const std::filesystem::path& file, std::vector<KvRow>& rows);
  // Opens a file that could only be read before for writing, now that it may be writable
  // again; nothing when it is still not. Its rows are not read: the caller holds them.
  static std::unique_ptr<KvDatabase> OpenWritable(const std::filesystem::path& file);
  ~KvDatabase();
  KvDatabase(const KvDatabase&) = delete;
  KvDatabase& operator=(const KvDatabase&) = delete;

  // One transaction: Begin, any number of Put/Remove/RemoveAll, then Commit or Rollback.
  bool Begin();
  bool Put(std::string_view key, const KvValue& value);
  bool Remove(std::string_view key);
  bool RemoveAll();
  bool Commit();
  void Rollback();
  // Moves the write-ahead journal into the database file and syncs it.
  bool Checkpoint();

  // The text and SQLite's code of the last failure, for the log.
  std::string LastError() const;
  int LastErrorCode() const;
  // The kind of the last failure in words ("the disk is full"), one text per kind.
  std::string LastFailureKind() const;
  // False for the in-memory stand-in.
  bool persistent() const { return persistent_; }
  // False when the file could only be opened for reading: every commit fails.
  bool writable() const { return writable_; }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
  struct OpenFailure {
    int code;
    std::string message;
  };

  enum class Access { Read, Write };

  KvDatabase(sqlite3* connection, bool persistent, bool writable);
  static std::unique_ptr<KvDatabase> TryOpen(const std::string& name, Access access, std::vector<KvRow>& rows,
                                             OpenFailure& failure);
  static std::unique_ptr<KvDatabase> OpenReadOnly(const std::filesystem::path& file, std::vector<KvRow>& rows);
  int Prepare();
  int Configure();
  int CheckIntegrity();
  int ReadRows(std::vector<KvRow>& rows);
  bool Run(sqlite3_stmt* statement);
  bool Execute(const char* sql);

  sqlite3* connection_;
  bool persistent_;
  bool writable_;
  Statement begin_, commit_, rollback_, put_, remove_, removeAll_;
};

}  // namespace engine
