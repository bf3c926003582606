/*
 * Drives KvStore against real files in a temporary folder: values are written, the file is opened
 * again, and what comes back is compared with what went in. The fixture is built anew for each
 * test, so no test sees another's store. The damage cases first save a real store, spoil its
 * bytes, and then check that opening sets the old file aside whole and starts a working one. The
 * inner braces matter: they destroy one store before its file is opened or examined again.
 */
#include "engine/platform/kv_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "engine/platform/files.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

class KvStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return KvStore::FileIn(folder_.path()); }
  // Names of the files set aside beside the store.
  std::vector<std::filesystem::path> SetAside() const {
    // Directory order is unspecified, so callers count the result, or take its front only after
    // checking that there is exactly one.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      if (entry.path().filename().string().starts_with("store.db.corrupt-")) found.push_back(entry.path());
    return found;
  }

  test::TempFolder folder_;
};

TEST_F(KvStoreTest, ValuesOfEachKindSurviveReopening) {
  {
    KvStore store(file());
    store.SetInt("data_money", 999999);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus is applied.
    store.SetInt("data_energy[0]", -2147483647 - 1);
    store.SetFloat("data_weight", 12.375f);
    // 12.375 is exact in binary but -0.1 is not, so an exact comparison later shows that no
    // rounding happened on the way to disk.
    store.SetFloat("data_volume", -0.1f);
    store.SetString("config_name", "test_12");
    // The quotes, the newline and the multi-byte character would break or change a value that was
    // pasted into the text of an SQL statement.
    store.SetString("text", "mud \"and\" 泥\n'; DROP TABLE kv; --");
    store.SetString("empty", "");
    ASSERT_TRUE(store.Save());
  }
  KvStore store(file());
  EXPECT_EQ(store.GetInt("data_money"), 999999);
  EXPECT_EQ(store.GetInt("data_energy[0]"), -2147483647 - 1);
  EXPECT_EQ(store.GetFloat("data_weight"), 12.375f);
  EXPECT_EQ(store.GetFloat("data_volume"), -0.1f);
  EXPECT_EQ(store.GetString("config_name"), "test_12");
  EXPECT_EQ(store.GetString("text"), "mud \"and\" 泥\n'; DROP TABLE kv; --");
  EXPECT_TRUE(store.HasKey("empty"));
  // The default "x" tells a stored empty string from an absent key.
  EXPECT_EQ(store.GetString("empty", "x"), "");
}

TEST_F(KvStoreTest, AbsentKeysAndOtherKindsReadAsTheDefault) {
  KvStore store(file());
  store.SetInt("an_int", 5);
  store.SetFloat("a_float", 2.5f);
  store.SetString("a_text", "7");
  EXPECT_FALSE(store.HasKey("absent"));
  EXPECT_EQ(store.GetInt("absent"), 0);
  EXPECT_EQ(store.GetFloat("absent"), 0.0f);
  EXPECT_EQ(store.GetString("absent"), "");
  EXPECT_EQ(store.GetInt("absent", 1), 1);
  // A value is never converted: another kind reads like an absent key.
  EXPECT_EQ(store.GetFloat("an_int"), 0.0f);
  EXPECT_EQ(store.GetString("an_int", "none"), "none");
  // A conversion would give 2 here, so the -1 shows that the default was used.
  EXPECT_EQ(store.GetInt("a_float", -1), -1);
  EXPECT_EQ(store.GetInt("a_text"), 0);
  // Writing another kind replaces the kind.
  store.SetString("an_int", "five");
  EXPECT_EQ(store.GetInt("an_int"), 0);
  EXPECT_EQ(store.GetString("an_int"), "five");
}

TEST_F(KvStoreTest, DeletionsReachTheDisk) {
  {
    KvStore store(file());
    for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
    // This commit puts "b" on disk, so its deletion has to remove a stored key, while
    // "new_then_deleted" comes and goes between two commits.
    ASSERT_TRUE(store.CommitPending());
    store.DeleteKey("b");
    store.SetInt("new_then_deleted", 3);
    store.DeleteKey("new_then_deleted");
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.CommitPending());
  }
  KvStore store(file());
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("new_then_deleted"));
  // The reset and the later key go out in the same save, and the order must hold: a reset applied
  // last would wipe "after_reset" too.
  store.DeleteAll();
  store.SetInt("after_reset", 1);
  ASSERT_TRUE(store.Save());
  // The first store is still open, so this one can see only what Save has already put in the file.
  KvStore reopened(file());
  EXPECT_FALSE(reopened.HasKey("a"));
  EXPECT_FALSE(reopened.HasKey("c"));
  EXPECT_EQ(reopened.GetInt("after_reset"), 1);
}

TEST_F(KvStoreTest, PendingCountsChangedKeysOnceUntilCommitted) {
  KvStore store(file());
  // Six writes touch two keys, and the count is of keys, so 2 are pending.
  for (int i = 0; i < 3; ++i) {
    store.SetInt("data_money", i);
    store.SetFloat("data_weight", static_cast<float>(i));
  }
  EXPECT_EQ(store.PendingCount(), 2u);
  ASSERT_TRUE(store.CommitPending());
  EXPECT_EQ(store.PendingCount(), 0u);
  store.DeleteAll();
  EXPECT_EQ(store.PendingCount(), 1u);  // a reset with no key set since still needs a commit
  ASSERT_TRUE(store.CommitPending());
  EXPECT_EQ(store.PendingCount(), 0u);
}

struct DamagedFile {
  const char* name;
  bool keepSqliteHeader;  // the header is intact, the content behind it is not
  // With the header kept this is an upper limit on the length, otherwise the exact length of the
  // file.
  size_t bytes;
};

class KvStoreDamageTest : public KvStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

// Builds a real store of many pages, then cuts it or overwrites all but its header.
void Damage(const std::filesystem::path& file, const DamagedFile& damage) {
  {
    KvStore store(file);
    // The values alone take 200,000 bytes, so a cut at 3000 bytes loses real content.
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(store.Save());
  }
  auto bytes = ReadBinaryFile(file).value();
  if (damage.keepSqliteHeader) {
    // An SQLite header is 100 bytes long, so scrambling starts right behind it. The cast keeps the
    // low 8 bits: byte 100 becomes 700 mod 256 = 188.
    for (size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7);
    // The minimum stops resize from padding a shorter file with zeros.
    bytes.resize(std::min(bytes.size(), damage.bytes));
  } else {
    bytes.assign(damage.bytes, 0x5a);
  }
  ASSERT_TRUE(WriteFileAtomic(file, std::span<const unsigned char>(bytes)));
}

TEST_P(KvStoreDamageTest, DamagedFileIsSetAsideAndAFreshStoreWorks) {
  Damage(file(), GetParam());
  // The bytes are read before the store opens, because opening moves the file away.
  const auto damagedBytes = ReadBinaryFile(file()).value();
  test::LogCapture log;
  {
    KvStore store(file());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("check", 1);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_TRUE(log.Contains("moved aside")) << (log.lines().empty() ? "" : log.lines().front());
  const auto aside = SetAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBinaryFile(aside.front()).value(), damagedBytes);  // nothing of it is lost
  EXPECT_EQ(KvStore(file()).GetInt("check"), 1);
}

// The names become part of the test names, so they may hold only letters and digits. Short, at 7
// bytes, cannot even hold an SQLite header.
INSTANTIATE_TEST_SUITE_P(Files, KvStoreDamageTest,
                         ::testing::Values(DamagedFile{"Garbage", false, 5000}, DamagedFile{"Short", false, 7},
                                           DamagedFile{"ScrambledPages", true, 1u << 20},
                                           DamagedFile{"CutAfterHeader", true, 3000}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(KvStoreTest, SecondDamageInTheSameSecondGetsItsOwnName) {
  for (int round = 0; round < 2; ++round) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // store opens it. In round 1 it overwrites the fresh store that round 0 left.
    std::ofstream(file(), std::ios::binary) << "not a database, round " << round << std::string(4096, '!');
    KvStore store(file());
  }
  // If both rounds used one name, the second file would replace the first and the count would be
  // 1.
  EXPECT_EQ(SetAside().size(), 2u);
}

TEST_F(KvStoreTest, UnusableLocationKeepsWorkingInMemory) {
  // A plain file where a folder is needed blocks the store for every user, while permissions would
  // not stop root.
  std::ofstream(folder_ / "plain_file") << "x";
  test::LogCapture log;
  KvStore store(folder_ / "plain_file" / "store.db");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(log.Contains("progress of this run will not be kept"));
  store.SetInt("data_money", 10);
  // Without a file a commit still reports success, so a caller cannot use its result to learn
  // whether progress is kept; IsPersistent tells that.
  EXPECT_TRUE(store.CommitPending());
  EXPECT_EQ(store.GetInt("data_money"), 10);
  // The file in the way belongs to someone else and must not be replaced by a folder.
  EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "plain_file"));
}

}  // namespace
}  // namespace engine
