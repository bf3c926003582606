// Writes through a key's slot: they act as writes by key against whatever the store holds
// now, reach the disk, and a slot is valid only in its own store until its DeleteAll.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <variant>

#include "engine/core/bit_copy.h"
#include "engine/platform/kv_store.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

struct SlotWrite {
  const char* name;
  std::function<void(KvStore&)> meanwhile;  // after the slot of "k" (committed as 7) was found
  std::function<void(KvStore&, const KvStore::Slot&)> write;
  size_t pending;    // changes left for the next commit
  KvValue expected;  // what "k" then holds, in memory and on disk
};

class KvStoreSlotWrite : public ::testing::TestWithParam<SlotWrite> {
 protected:
  // The value of "k" if it is of the expected kind, in bits for a float.
  static std::optional<uint32_t> Bits(const KvStore& store, const KvValue& expected) {
    if (!store.HasKey("k")) return std::nullopt;
    if (std::holds_alternative<float>(expected)) return BitCopy<uint32_t>(store.GetFloat("k", std::nanf("1")));
    return static_cast<uint32_t>(store.GetInt("k", -1));
  }
  static uint32_t ExpectedBits(const KvValue& expected) {
    if (const float* value = std::get_if<float>(&expected)) return BitCopy<uint32_t>(*value);
    return static_cast<uint32_t>(std::get<int>(expected));
  }

  test::TempFolder folder_;
};

TEST_P(KvStoreSlotWrite, ActsOnWhatTheStoreHoldsNow) {
  const SlotWrite& param = GetParam();
  {
    KvStore store(KvStore::FileIn(folder_.path()));
    store.SetInt("k", 7);
    ASSERT_TRUE(store.CommitPending());
    const KvStore::Slot slot = store.SlotOf("k");
    param.meanwhile(store);
    param.write(store, slot);
    EXPECT_EQ(store.PendingCount(), param.pending);
    EXPECT_EQ(Bits(store, param.expected), ExpectedBits(param.expected)) << "in memory";
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(Bits(KvStore(KvStore::FileIn(folder_.path())), param.expected), ExpectedBits(param.expected)) << "on disk";
}

void Nothing(KvStore&) {}
auto WriteInt(int value) {
  return [value](KvStore& store, const KvStore::Slot& slot) { store.SetInt(slot, value); };
}
auto WriteFloat(float value) {
  return [value](KvStore& store, const KvStore::Slot& slot) { store.SetFloat(slot, value); };
}
auto Committed(std::function<void(KvStore&)> change) {
  return [change](KvStore& store) {
    change(store);
    ASSERT_TRUE(store.CommitPending());
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KvStoreSlotWrite,
    ::testing::Values(
        SlotWrite{"Unchanged", Nothing, WriteInt(7), 0, 7}, SlotWrite{"Changed", Nothing, WriteInt(8), 1, 8},
        SlotWrite{"ChangedByKeyMeanwhile", Committed([](KvStore& s) { s.SetInt("k", 9); }), WriteInt(7), 1, 7},
        SlotWrite{"DeletedMeanwhile", [](KvStore& s) { s.DeleteKey("k"); }, WriteInt(7), 1, 7},
        SlotWrite{"DeletionCommittedMeanwhile", Committed([](KvStore& s) { s.DeleteKey("k"); }), WriteInt(7), 1, 7},
        SlotWrite{"OtherKindMeanwhile", Committed([](KvStore& s) { s.SetFloat("k", 7.0f); }), WriteInt(7), 1, 7},
        SlotWrite{"FloatOverTheInt", Nothing, WriteFloat(7.0f), 1, 7.0f},
        SlotWrite{"NegativeZeroOverZero", Committed([](KvStore& s) { s.SetFloat("k", 0.0f); }), WriteFloat(-0.0f), 1,
                  -0.0f}),
    [](const ::testing::TestParamInfo<SlotWrite>& write) { return std::string(write.param.name); });

TEST(KvStoreSlot, OfAnAbsentKeyAddsNothingUntilWrittenThrough) {
  test::TempFolder folder;
  {
    KvStore store(KvStore::FileIn(folder.path()));
    const KvStore::Slot unused = store.SlotOf("unused");
    const KvStore::Slot used = store.SlotOf("used");
    EXPECT_TRUE(store.SlotValid(unused));
    EXPECT_FALSE(store.HasKey("unused"));
    EXPECT_EQ(store.PendingCount(), 0u);
    store.SetInt(used, 0);  // the default value is still a new key
    EXPECT_EQ(store.PendingCount(), 1u);
    store.DeleteKey("unused");
    EXPECT_EQ(store.PendingCount(), 1u) << "an absent key has nothing to delete";
    ASSERT_TRUE(store.Save());
  }
  KvStore reopened(KvStore::FileIn(folder.path()));
  EXPECT_FALSE(reopened.HasKey("unused"));
  EXPECT_TRUE(reopened.HasKey("used"));
}

TEST(KvStoreSlot, IsValidOnlyInItsStoreUntilItsDeleteAll) {
  test::TempFolder folder;
  std::optional<KvStore> store(std::in_place, KvStore::FileIn(folder.path()));
  EXPECT_FALSE(store->SlotValid(KvStore::Slot{}));
  const KvStore::Slot slot = store->SlotOf("k");
  store->SetInt(slot, 1);
  store->DeleteKey("k");
  ASSERT_TRUE(store->CommitPending());
  EXPECT_TRUE(store->SlotValid(slot)) << "a deletion keeps the key's place";
  store->DeleteAll();
  EXPECT_FALSE(store->SlotValid(slot));
  const KvStore::Slot again = store->SlotOf("k");
  EXPECT_TRUE(store->SlotValid(again));
  // A store opened in the same place in memory is another store all the same.
  store.emplace(KvStore::FileIn(folder.path()));
  EXPECT_FALSE(store->SlotValid(again));
}

}  // namespace
}  // namespace engine
