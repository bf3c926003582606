// The saved-progress record: every field under its own key, array elements as
// "name[i]", written to the store and read back unchanged by a record of its own.
#include "game/core/saved_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/platform/kv_store.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday {
namespace {

std::vector<std::string> Keys(const SavedProgress& progress) {
  std::vector<std::string> keys;
  progress.VisitSavedFields([&keys](const std::string& key, const auto&) { keys.push_back(key); });
  return keys;
}

TEST(SavedProgressTest, EveryFieldHasAKeyOfItsOwnInTableOrder) {
  const std::vector<std::string> keys = Keys(SavedProgress{});
  // 25 single fields, five arrays of 16 machines, five of 8 stations, two of 40 days.
  EXPECT_EQ(keys.size(), 25u + 5 * 16 + 5 * 8 + 2 * 40);
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_EQ(keys.front(), "data_play_count");
  EXPECT_EQ(keys.back(), "data_tuto_process[15]");
  for (const char* key : {"data_money", "data_energy[0]", "data_dust_box_weight[7]", "data_day_complete_count[39]"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  }
}

TEST(SavedProgressTest, WhatIsWrittenIsReadBackByAnotherRecord) {
  engine::test::TempFolder folder;
  SavedProgress written;
  int next = 1;
  written.VisitSavedFields([&next](const std::string&, auto& value) { value = static_cast<float>(next++) * 1.5f; });
  {
    engine::KvStore store(engine::KvStore::FileIn(folder.path()));
    written.WriteTo(store);
    ASSERT_TRUE(store.Save());
  }
  SavedProgress read;
  read.ReadFrom(engine::KvStore(engine::KvStore::FileIn(folder.path())));
  std::vector<double> expected, actual;
  written.VisitSavedFields([&expected](const std::string&, const auto& value) { expected.push_back(value); });
  read.VisitSavedFields([&actual](const std::string&, const auto& value) { actual.push_back(value); });
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(read.data_money, 7);  // the fifth field: 5 × 1.5 kept as an int
  EXPECT_FLOAT_EQ(read.data_volume, 13.5f);
}

TEST(SavedProgressTest, AKeyMissingOrOfAnotherKindReadsAsZero) {
  engine::test::TempFolder folder;
  engine::KvStore store(engine::KvStore::FileIn(folder.path()));
  store.SetString("data_money", "lots");
  store.SetFloat("data_day_index", 3.0f);
  SavedProgress read;
  read.data_lap_count = 9;
  read.ReadFrom(store);
  EXPECT_EQ(read.data_money, 0);
  EXPECT_EQ(read.data_day_index, 0);
  EXPECT_EQ(read.data_lap_count, 0);
  EXPECT_EQ(read.data_volume, 0.0f);
}

}  // namespace
}  // namespace washday
