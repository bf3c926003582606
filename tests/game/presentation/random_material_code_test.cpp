/*
 * Plays app runs one after another on the same folder to check that three material indices are
 * drawn once, stored, and read back by the next run, or drawn again if the stored text is
 * unusable. The component settles its order when it wakes inside AppRun's constructor, so whatever
 * a run should find must be stored before that run is built. The last test checks the draw by
 * itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "engine/render/material.h"
#include "game/presentation/random_material_code.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday {
namespace {

// One app run with a store in a kept folder and a pool of five materials.
class AppRun {
 public:
  explicit AppRun(const std::filesystem::path& folder) : store(engine::KvStore::FileIn(folder)), system(store) {
    engine::Object& object = world.CreateObject("RandomMaterial");
    object.SetActive(false);  // the pool is set before the component wakes, as a scene does
    lottery = &object.AddComponent<RandomMaterialCode>();
    for (int i = 0; i < 5; ++i) lottery->_materials.push_back(std::make_shared<engine::Material>());
    object.SetActive(true);
  }
  // Declared in order of dependence: the system refers to the store, and the world is destroyed
  // before both.
  engine::KvStore store;
  engine::KvStoreSystem system;
  engine::World world;
  RandomMaterialCode* lottery = nullptr;
};

TEST(RandomMaterial, DrawsThreeDistinctColoursAndKeepsThemAcrossRestarts) {
  engine::test::TempFolder folder;
  std::vector<int> first;
  {
    AppRun run(folder.path());
    // Copied, because the run and its component are gone at the closing brace; only the folder
    // carries the order into the second run.
    first = run.lottery->_order;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 3u);
    for (int index : first) EXPECT_TRUE(index >= 0 && index < 5);
    // Indices beyond the three drawn wrap around: 4 modulo 3 is 1, the second colour.
    EXPECT_EQ(run.lottery->GetMaterial(4), run.lottery->_materials[static_cast<size_t>(first[1])]);
  }
  {
    AppRun run(folder.path());
    EXPECT_EQ(run.lottery->_order, first);
  }
}

// A stored order that cannot be used is drawn again (and stored), never left switching
// the colours off for good; a usable one is kept.
TEST(RandomMaterial, UnusableStoredOrderIsDrawnAgain) {
  // Besides text that does not parse, the cases cover wrong types, a fraction, a negative index,
  // an empty list, a bare array without the key, and a number too large for a 32-bit int.
  const struct {
    const char* stored;
    bool kept;
  } cases[] = {{R"({"Order":[4,0,2]})", true},           {"not json", false},
               {R"({"Order":["a","b","c"]})", false},    {R"({"Order":[1.5,2,3]})", false},
               {R"({"Order":[-1,0,1]})", false},         {R"({"Order":[]})", false},
               {R"({"Order":{"0":1}})", false},          {R"([0,1,2])", false},
               {R"({"Order":[0,1,99999999999]})", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::test::TempFolder folder;
    {
      // The inner block closes this store before the run opens the same file.
      engine::KvStore store(engine::KvStore::FileIn(folder.path()));
      store.SetString(RandomMaterialCode::SavePrefsKey, c.stored);
    }
    AppRun run(folder.path());
    ASSERT_FALSE(run.lottery->_order.empty());
    for (int index : {0, 1, 2, 7, -1, -5}) EXPECT_NE(run.lottery->GetMaterial(index), nullptr) << index;
    if (c.kept) EXPECT_EQ(run.lottery->_order, (std::vector<int>{4, 0, 2}));
    else EXPECT_NE(run.store.GetString(RandomMaterialCode::SavePrefsKey), c.stored) << "the new draw is stored";
  }
}

TEST(RandomMaterial, TooSmallARangeIsAnArgumentError) {
  // From 0 to 1 there are only two numbers, so three distinct ones cannot be drawn. Both ends
  // count: 3 to 5 is just enough and must return all three.
  EXPECT_THROW(RandomMaterialCode::GetUniqueRandomNumbersInRange(0, 1, 3), std::invalid_argument);
  const auto all = RandomMaterialCode::GetUniqueRandomNumbersInRange(3, 5, 3);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{3, 4, 5}));
}

}  // namespace
}  // namespace washday
