// What the store writes: only keys whose value or kind changed, and a journal that
// stays small over a long session of saves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/platform/kv_store.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

// Both steps run on one open store with a commit between them, so the count covers the second step
// alone.
struct Rewrite {
  const char* name;
  std::function<void(KvStore&)> first;   // committed before
  std::function<void(KvStore&)> second;  // then this
  size_t pending;                        // changes the second write leaves for the next commit
};

class KvStoreRewrite : public ::testing::TestWithParam<Rewrite> {
 protected:
  test::TempFolder folder_;
};

// The commit empties the pending set first; without it, the first write would be counted too and
// SameInt would give 1 instead of 0.
TEST_P(KvStoreRewrite, MarksOnlyRealChanges) {
  KvStore store(KvStore::FileIn(folder_.path()));
  GetParam().first(store);
  ASSERT_TRUE(store.CommitPending());
  GetParam().second(store);
  EXPECT_EQ(store.PendingCount(), GetParam().pending);
}

// NaN is unequal to itself, so SameNaN can give 0 only if floats are compared by their bits. The
// same rule makes 0.0 and -0.0 differ, though they compare equal as numbers.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, KvStoreRewrite,
    ::testing::Values(
        Rewrite{"SameInt", [](KvStore& s) { s.SetInt("k", 7); }, [](KvStore& s) { s.SetInt("k", 7); }, 0},
        Rewrite{"SameFloat", [](KvStore& s) { s.SetFloat("k", 0.1f); }, [](KvStore& s) { s.SetFloat("k", 0.1f); }, 0},
        Rewrite{"SameNaN", [](KvStore& s) { s.SetFloat("k", kNaN); }, [](KvStore& s) { s.SetFloat("k", kNaN); }, 0},
        Rewrite{"SameString", [](KvStore& s) { s.SetString("k", "a"); }, [](KvStore& s) { s.SetString("k", "a"); }, 0},
        Rewrite{"OtherInt", [](KvStore& s) { s.SetInt("k", 7); }, [](KvStore& s) { s.SetInt("k", 8); }, 1},
        Rewrite{"NegativeZero", [](KvStore& s) { s.SetFloat("k", 0.0f); }, [](KvStore& s) { s.SetFloat("k", -0.0f); },
                1},
        Rewrite{"SameNumberOtherKind", [](KvStore& s) { s.SetInt("k", 1); }, [](KvStore& s) { s.SetFloat("k", 1.0f); },
                1},
        Rewrite{"NewKeyOfTheDefaultValue", [](KvStore&) {}, [](KvStore& s) { s.SetInt("k", 0); }, 1},
        Rewrite{"NewEmptyString", [](KvStore&) {}, [](KvStore& s) { s.SetString("k", ""); }, 1},
        Rewrite{"DeletedThenSetAsBefore", [](KvStore& s) { s.SetInt("k", 7); },
                [](KvStore& s) {
                  // The key ends with its committed value, but the deletion has already marked it,
                  // and setting it again does not take the mark back.
                  s.DeleteKey("k");
                  s.SetInt("k", 7);
                },
                1},
        Rewrite{"ResetThenSetAsBefore", [](KvStore& s) { s.SetInt("k", 7); },
                [](KvStore& s) {
                  // The reset counts as one change and the key set after it as another, which
                  // makes 2.
                  s.DeleteAll();
                  s.SetInt("k", 7);
                },
                2},
        Rewrite{"ChangedAndBackInOneFrame", [](KvStore& s) { s.SetInt("k", 7); },
                [](KvStore& s) {
                  // The second write is compared with the 8 in memory, not with the 7 on disk, so
                  // the key stays marked and is counted once.
                  s.SetInt("k", 8);
                  s.SetInt("k", 7);
                },
                1}),
    [](const ::testing::TestParamInfo<Rewrite>& rewrite) { return std::string(rewrite.param.name); });

TEST(KvStoreWrites, KeysWrittenWithTheirOldValuesKeepThemOnDisk) {
  test::TempFolder folder;
  {
    KvStore store(KvStore::FileIn(folder.path()));
    store.SetInt("data_money", 5);
    store.SetFloat("data_weight", 0.0f);
    ASSERT_TRUE(store.CommitPending());
    store.SetInt("data_money", 6);
    store.SetInt("data_money", 5);  // back before the commit: the 5 must still be written over the 6
    // A comparison by number would take this for no change and leave 0.0 on disk.
    store.SetFloat("data_weight", -0.0f);
    ASSERT_TRUE(store.Save());
  }
  KvStore store(KvStore::FileIn(folder.path()));
  EXPECT_EQ(store.GetInt("data_money"), 5);
  // An equality check would accept 0.0 for -0.0, so the sign is tested. The default 1.0 has no
  // sign bit, so a missing key fails as well.
  EXPECT_TRUE(std::signbit(store.GetFloat("data_weight", 1.0f)));
}

TEST(KvStoreWrites, JournalStaysSmallOverALongSessionWithoutPauses) {
  // A long session of saves, each changing a few of 225 keys: without a policy the journal
  // grows to 4 MB before SQLite folds it in, and stays that size.
  test::TempFolder folder;
  const std::filesystem::path file = KvStore::FileIn(folder.path());
  KvStore store(file);
  // All keys exist before the loop, so the saves rewrite entries instead of adding new ones.
  for (int key = 0; key < 225; ++key) store.SetString("data_" + std::to_string(key), std::string(40, 'x'));
  ASSERT_TRUE(store.CommitPending());
  uintmax_t largest = 0;
  for (int save = 0; save < 1500; ++save) {
    // The steps spread the writes over the keys: save 0 changes keys 0, 53, 106 and 159, and save
    // 1 changes 7, 60, 113 and 166. The value is the save number, so each write is a real change
    // and reaches the journal.
    for (int key = 0; key < 4; ++key) store.SetInt("data_" + std::to_string((save * 7 + key * 53) % 225), save);
    ASSERT_TRUE(store.CommitPending());
    // The size is taken after each commit, while the store is open, because SQLite normally
    // removes the journal when the last connection closes. The maximum also catches growth that a
    // later cut would hide.
    largest = std::max(largest, std::filesystem::file_size(file.string() + "-wal"));
  }
  EXPECT_LE(largest, 1024u * 1024u) << "the journal is folded in and cut back as the game goes";
}

}  // namespace
}  // namespace engine
