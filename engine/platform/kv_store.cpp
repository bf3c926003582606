#include "engine/platform/kv_store.h"

#include <atomic>
#include <cassert>
#include <cstdint>

#include "engine/core/bit_copy.h"
#include "engine/core/log.h"
#include "engine/platform/kv_database.h"
#include "engine/platform/persistent_storage.h"

namespace engine {
namespace {

// Generations are unique across every store of the process, so a slot never passes for
// one of a store made later at the same address.
uint64_t NextGeneration() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

KvStore::KvStore(const std::filesystem::path& file) : file_(file), generation_(NextGeneration()) {
  std::vector<KvRow> rows;
  database_ = KvDatabase::Open(file, rows);
  entries_.reserve(rows.size());
  for (auto& [key, value] : rows) entries_.emplace(std::move(key), Entry{std::move(value)});
}

KvStore::~KvStore() { CommitPending(); }

std::filesystem::path KvStore::FileIn(const std::filesystem::path& dataDirectory) { return dataDirectory / "store.db"; }

const KvStore::Entry* KvStore::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found != entries_.end() && found->second.present ? &found->second : nullptr;
}

int KvStore::GetInt(std::string_view key, int defaultValue) const {
  const Entry* entry = Find(key);
  const int* value = entry ? std::get_if<int>(&entry->value) : nullptr;
  return value ? *value : defaultValue;
}

float KvStore::GetFloat(std::string_view key, float defaultValue) const {
  const Entry* entry = Find(key);
  const float* value = entry ? std::get_if<float>(&entry->value) : nullptr;
  return value ? *value : defaultValue;
}

std::string KvStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Entry* entry = Find(key);
  const std::string* value = entry ? std::get_if<std::string>(&entry->value) : nullptr;
  return value ? *value : std::string(defaultValue);
}

bool KvStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void KvStore::SetInt(std::string_view key, int value) { Write(ItemOf(key), value); }
void KvStore::SetFloat(std::string_view key, float value) { Write(ItemOf(key), value); }
void KvStore::SetString(std::string_view key, std::string_view value) { Write(ItemOf(key), std::string(value)); }

KvStore::Slot KvStore::SlotOf(std::string_view key) { return Slot(&ItemOf(key), generation_); }

void KvStore::SetInt(const Slot& slot, int value) {
  assert(SlotValid(slot) && "a slot of this store, found since its last DeleteAll");
  Write(*slot.item_, value);
}

void KvStore::SetFloat(const Slot& slot, float value) {
  assert(SlotValid(slot) && "a slot of this store, found since its last DeleteAll");
  Write(*slot.item_, value);
}

// The key's entry, made absent when the store has none.
KvStore::Item& KvStore::ItemOf(std::string_view key) {
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.emplace(std::string(key), Entry{{}, false}).first;
  return *found;
}

namespace {

// Whether two values are the same to the last bit: a float written as -0 or as another
// NaN than the stored one is a change, though == says otherwise.
bool SameValue(const KvValue& a, const KvValue& b) {
  if (a.index() != b.index()) return false;
  const float* x = std::get_if<float>(&a);
  if (!x) return a == b;
  return BitCopy<uint32_t>(*x) == BitCopy<uint32_t>(std::get<float>(b));
}

}  // namespace

void KvStore::Write(Item& item, KvValue value) {
  Entry& entry = item.second;
  // Game code saves every field after any change: a key that keeps its value is not
  // written, so a save that changes nothing commits nothing.
  if (entry.present && SameValue(entry.value, value)) return;
  entry.value = std::move(value);
  entry.present = true;
  MarkPending(item);
}

void KvStore::MarkPending(Item& item) {
  if (!item.second.pending) pending_.push_back(&item);
  item.second.pending = true;
}

void KvStore::DeleteKey(std::string_view key) {
  const auto found = entries_.find(key);
  if (found == entries_.end() || !found->second.present) return;
  found->second.present = false;
  found->second.value = KvValue{};
  MarkPending(*found);
}

void KvStore::DeleteAll() {
  entries_.clear();
  pending_.clear();
  clearAllPending_ = true;
  generation_ = NextGeneration();
}

bool KvStore::CommitPending() {
  if (pending_.empty() && !clearAllPending_) return true;
  if (!database_->writable() && ++readOnlyCommits_ % ReopenEvery == 0) TryWritableAgain();
  bool ok = database_->Begin();
  if (ok && clearAllPending_) ok = database_->RemoveAll();
  for (size_t i = 0; ok && i < pending_.size(); ++i) {
    const auto& [key, entry] = *pending_[i];
    ok = entry.present ? database_->Put(key, entry.value) : database_->Remove(key);
  }
  ok = ok && database_->Commit();
  if (!ok) {
    ReportFailedCommit();
    database_->Rollback();
    return false;
  }
  if (!failuresReported_.empty()) Log::Info("store: saving works again");
  failuresReported_.clear();
  lastCommitFailed_ = false;
  clearAllPending_ = false;
  ClearPendingMarks();
  PersistentFilesChanged();
  if (commitListener_) commitListener_();
  return true;
}

// Each kind of failure is logged once while commits keep failing, not every frame; the
// changes stay pending and the next frame tries again.
void KvStore::ReportFailedCommit() {
  lastCommitFailed_ = true;
  const std::string kind = database_->LastFailureKind();
  if (!failuresReported_.insert(kind).second) return;
  Log::Error("store: cannot save (" + kind + ": " + database_->LastError() + "); will retry");
}

void KvStore::ClearPendingMarks() {
  for (Item* item : pending_) item->second.pending = false;
  pending_.clear();
}

// The file is opened for writing in place of the read-only connection; the changes held
// in memory since then are still pending and go with the next commit, so nothing is lost.
void KvStore::TryWritableAgain() {
  auto writable = KvDatabase::OpenWritable(file_);
  if (!writable) return;
  database_ = std::move(writable);
  readOnlyCommits_ = 0;
  Log::Info("store: " + file_.string() + " can be written again; saving resumes");
}

bool KvStore::Save() {
  if (!database_->writable()) TryWritableAgain();
  if (!CommitPending()) return false;
  if (database_->Checkpoint()) return true;
  Log::Warning("store: journal flush failed (" + database_->LastError() + ")");
  return false;
}

bool KvStore::IsPersistent() const { return database_->persistent(); }

bool KvStore::CanSave() const { return database_->persistent() && database_->writable() && !lastCommitFailed_; }

}  // namespace engine
