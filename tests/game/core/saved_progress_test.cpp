// The saved-progress record: every field under its own key, array elements as
// "name[i]", written to the store and read back unchanged by a record of its own, and
// written again over whatever the store holds by then.
#include "game/core/saved_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/platform/kv_store.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday {
namespace {

// Collects keys in visiting order, the same order in which Values collects the numbers, so an
// index means the same field in both lists.
std::vector<std::string> Keys(const SavedProgress& progress) {
  std::vector<std::string> keys;
  progress.VisitSavedFields([&keys](const std::string& key, const auto&) { keys.push_back(key); });
  return keys;
}

// A record with a value of its own in every field: 1.5, 3, 4.5, … (an int keeps the whole part).
SavedProgress Numbered() {
  SavedProgress progress;
  int next = 1;
  // The float is converted to the type of the field: the third value, 4.5, is stored as 4 in an
  // int. Steps of 1.5 stay distinct even when cut to whole numbers, so two fields swapped under
  // each other's keys would show.
  progress.VisitSavedFields([&next](const std::string&, auto& value) { value = static_cast<float>(next++) * 1.5f; });
  return progress;
}

// Widening to double loses nothing for an int or a float, so two lists can be compared exactly.
// Negative zero still equals zero here; its sign needs a check of its own.
std::vector<double> Values(const SavedProgress& progress) {
  std::vector<double> values;
  progress.VisitSavedFields([&values](const std::string&, const auto& value) { values.push_back(value); });
  return values;
}

TEST(SavedProgressTest, EveryFieldHasAKeyOfItsOwnInTableOrder) {
  const std::vector<std::string> keys = Keys(SavedProgress{});
  // 25 single fields, five arrays of 16 machines, five of 8 stations, two of 40 days.
  EXPECT_EQ(keys.size(), 25u + 5 * 16 + 5 * 8 + 2 * 40);
  // A set drops repeated keys, so equal sizes mean that no two fields share one.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_EQ(keys.front(), "data_play_count");
  EXPECT_EQ(keys.back(), "data_tuto_process[15]");
  for (const char* key : {"data_money", "data_energy[0]", "data_dust_box_weight[7]", "data_day_complete_count[39]"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  }
}

TEST(SavedProgressTest, WhatIsWrittenIsReadBackByAnotherRecord) {
  engine::test::TempFolder folder;
  SavedProgress written = Numbered();
  {
    // The block closes this store before another opens the file, so the values read back come from
    // the disk and not from memory.
    engine::KvStore store(engine::KvStore::FileIn(folder.path()));
    written.WriteTo(store);
    ASSERT_TRUE(store.Save());
  }
  SavedProgress read;
  read.ReadFrom(engine::KvStore(engine::KvStore::FileIn(folder.path())));
  EXPECT_EQ(Values(read), Values(written));
  EXPECT_EQ(read.data_money, 7);  // the fifth field: 5 × 1.5 kept as an int
  // The ninth field: 9 × 1.5, with the fraction kept because it is a float.
  EXPECT_FLOAT_EQ(read.data_volume, 13.5f);
}

// What can happen to the store between two saves of the same record.
struct Meanwhile {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Gets the optional itself and not just the store, so that a case can close the store and open
  // another in its place.
  std::function<void(std::optional<engine::KvStore>& store, const std::filesystem::path& file)> act;
};

class SavedProgressWriteAgain : public ::testing::TestWithParam<Meanwhile> {
 protected:
  engine::test::TempFolder folder_;
};

TEST_P(SavedProgressWriteAgain, PutsBackEveryFieldWhateverTheStoreHoldsNow) {
  const std::filesystem::path file = engine::KvStore::FileIn(folder_.path());
  std::optional<engine::KvStore> store(std::in_place, file);
  SavedProgress written = Numbered();
  written.WriteTo(*store);
  // With the first write committed, a record that trusted its memory of that write would skip the
  // unchanged fields, even those that act is about to alter in the store.
  ASSERT_TRUE(store->CommitPending());
  GetParam().act(store, file);
  // One field changes and the rest do not, so the second write has to deliver both kinds.
  written.data_tuto += 1;
  written.WriteTo(*store);
  SavedProgress read;
  read.ReadFrom(*store);
  EXPECT_EQ(Values(read), Values(written)) << "in memory";
  ASSERT_TRUE(store->Save());
  // Closed before the file is opened again, so the last comparison rests on what Save put on disk.
  store.reset();
  read.ReadFrom(engine::KvStore(file));
  EXPECT_EQ(Values(read), Values(written)) << "on disk";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedProgressWriteAgain,
    ::testing::Values(Meanwhile{"Nothing", [](auto&, const auto&) {}},
                      Meanwhile{"AnotherWriterChangedKeys",
                                [](auto& store, const auto&) {
                                  store->SetInt("data_money", 999);
                                  store->SetFloat("data_volume", 0.25f);
                                  // Text under the key of a number: the second write has to
                                  // replace the kind of the value as well.
                                  store->SetString("data_energy[3]", "x");
                                  ASSERT_TRUE(store->CommitPending());
                                }},
                      Meanwhile{"KeysDeleted",
                                [](auto& store, const auto&) {
                                  store->DeleteKey("data_money");
                                  store->DeleteKey("data_tuto_process[15]");
                                  ASSERT_TRUE(store->CommitPending());
                                }},
                      Meanwhile{"EverythingDeleted", [](auto& store, const auto&) { store->DeleteAll(); }},
                      // The new store takes the old one's place in memory and holds another save.
                      Meanwhile{"ReopenedOverAnotherSave",
                                [](auto& store, const auto& file) {
                                  store.reset();
                                  {
                                    engine::KvStore other(file);
                                    other.SetInt("data_money", 555);
                                    other.DeleteKey("data_volume");
                                    ASSERT_TRUE(other.Save());
                                  }
                                  // An optional builds its value in its own storage, so this store
                                  // has the address of the old one. A record that knew its store
                                  // by address alone would take the 555 and the deleted volume for
                                  // its own earlier write.
                                  store.emplace(file);
                                }}),
    [](const ::testing::TestParamInfo<Meanwhile>& meanwhile) { return std::string(meanwhile.param.name); });

TEST(SavedProgressTest, AnUnchangedRecordMarksNothingAndAChangedFieldOnlyItsKey) {
  engine::test::TempFolder folder;
  engine::KvStore store(engine::KvStore::FileIn(folder.path()));
  SavedProgress progress = Numbered();
  progress.WriteTo(store);
  ASSERT_TRUE(store.CommitPending());
  progress.WriteTo(store);
  // The second write finds each value already in the store and leaves nothing to commit.
  EXPECT_EQ(store.PendingCount(), 0u);
  progress.data_tuto_process[15] = -1;  // the last field
  // Numbered gave this field a value above zero, so it is a real change; with the line before it,
  // two keys are pending.
  progress.data_dust_box_weight[0] = -0.0f;
  progress.WriteTo(store);
  EXPECT_EQ(store.PendingCount(), 2u);
  EXPECT_EQ(store.GetInt("data_tuto_process[15]"), -1);
  // -0.0f == 0.0f is true, so only the sign bit shows that the value survived. The default of 1.0f
  // is positive, so a missing key fails the check.
  EXPECT_TRUE(std::signbit(store.GetFloat("data_dust_box_weight[0]", 1.0f)));
}

TEST(SavedProgressTest, AKeyMissingOrOfAnotherKindReadsAsZero) {
  engine::test::TempFolder folder;
  engine::KvStore store(engine::KvStore::FileIn(folder.path()));
  store.SetString("data_money", "lots");
  // A whole number, but stored as a float: the int field reads 0 and not 3, because kinds are not
  // converted.
  store.SetFloat("data_day_index", 3.0f);
  SavedProgress read;
  // Set so that the missing key has something to overwrite: reading puts 0 here and does not keep
  // the 9.
  read.data_lap_count = 9;
  read.ReadFrom(store);
  EXPECT_EQ(read.data_money, 0);
  EXPECT_EQ(read.data_day_index, 0);
  EXPECT_EQ(read.data_lap_count, 0);
  EXPECT_EQ(read.data_volume, 0.0f);
}

}  // namespace
}  // namespace washday
