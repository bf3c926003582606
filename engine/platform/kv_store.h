#pragma once
// Persistent ints, floats and strings by key, kept in memory and committed to SQLite.
//
// Writes change memory at once and mark the key; CommitPending() writes every marked
// key in one transaction. The runtime calls it at the end of each frame, so a crash
// loses at most the changes of the frame it happened in, and saving stays cheap enough
// for game code that saves after every change.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/kv_value.h"

namespace engine {

class KvDatabase;

class KvStore {
  struct Entry;
  using Item = std::pair<const std::string, Entry>;

 public:
  // A key's place in the store, found once by SlotOf: writes through it build and hash no
  // key, for code that writes the same many keys after every change. Like a handle with a
  // generation, it is valid (SlotValid) until the store's DeleteAll, and only in the store
  // that made it; a default slot is never valid.
  class Slot {
   public:
    Slot() = default;

   private:
    friend class KvStore;
    Slot(Item* item, uint64_t generation) : item_(item), generation_(generation) {}
    Item* item_ = nullptr;
    uint64_t generation_ = 0;
  };

  // Opens (or creates) the store file. A damaged file is set aside with a timestamp
  // suffix and a fresh store is started; if no file can be used at all the store
  // still works in memory for this run. Either way it is logged.
  explicit KvStore(const std::filesystem::path& file);
  // Commits what is still pending.
  ~KvStore();
  KvStore(const KvStore&) = delete;
  KvStore& operator=(const KvStore&) = delete;

  // The store's file inside a data directory.
  static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory);

  // Reads. An absent key reads as the given default; so does a key stored as another
  // kind (an int read as a float or a string gives the default, never a conversion),
  // so a reader never mistakes foreign data for its own.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view key) const;

  // Writes replace the key's value and kind in memory and mark it for the next commit.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The slot of a key, present or not; writes through it act as the writes by key.
  Slot SlotOf(std::string_view key);
  bool SlotValid(const Slot& slot) const { return slot.generation_ == generation_; }
  void SetInt(const Slot& slot, int value);
  void SetFloat(const Slot& slot, float value);

  // Writes every change since the last commit in one transaction. On failure the
  // changes stay pending for the next try. Returns whether the disk now matches memory.
  // A store that could only be read tries to open its file for writing again every
  // ReopenEvery commits, so saving resumes once the file or folder is writable again.
  bool CommitPending();
  // Commits and then flushes the journal into the database file; for pause and quit.
  // A store that could only be read tries its file for writing first.
  bool Save();
  static constexpr int ReopenEvery = 90;
  // Called after every commit that wrote changes, so a file kept beside the store can
  // follow what the store now holds and never run ahead of it. Empty to stop.
  void SetCommitListener(std::function<void()> listener) { commitListener_ = std::move(listener); }

  // Changes waiting for the next commit: one per changed key, plus one for a DeleteAll.
  size_t PendingCount() const { return pending_.size() + (clearAllPending_ ? 1 : 0); }
  // False when the store fell back to memory only.
  bool IsPersistent() const;
  // False while progress cannot reach the disk: memory only, a file that can only be
  // read, or a last commit that failed (full disk, I/O error), which is retried.
  bool CanSave() const;

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  // A deleted key keeps its entry until the next DeleteAll, so that slots and the
  // pending list can point at entries (an unordered_map never moves them).
  struct Entry {
    KvValue value;
    bool present = true;  // false: deleted or not yet written
    bool pending = false;
  };
  using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  const Entry* Find(std::string_view key) const;
  Item& ItemOf(std::string_view key);
  void Write(Item& item, KvValue value);
  void MarkPending(Item& item);
  void ClearPendingMarks();
  void ReportFailedCommit();
  void TryWritableAgain();

  std::filesystem::path file_;
  std::unique_ptr<KvDatabase> database_;
  int readOnlyCommits_ = 0;  // commits tried since the file could last be written
  Entries entries_;
  uint64_t generation_;  // new for each store and each DeleteAll; slots of another are invalid
  std::vector<Item*> pending_;
  bool clearAllPending_ = false;
  bool lastCommitFailed_ = false;
  std::set<std::string> failuresReported_;  // kinds of commit failure logged since the last success
  std::function<void()> commitListener_;
};

}  // namespace engine
