// Finding components by type: derived types too, in creation order, only active and
// live ones, whether the type was first searched before or after they were made.
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine::test {
namespace {

// The value tells one marker from another, so a test can compare a whole search result, order
// included, with a list of numbers.
class Marker : public Component {
 public:
  explicit Marker(int value = 0) : value(value) {}
  int value;
};
class SpecialMarker : public Marker {
 public:
  explicit SpecialMarker(int value) : Marker(value) {}
};
class Other : public Component {};

std::vector<int> Values(const std::vector<Marker*>& markers) {
  std::vector<int> values;
  for (const Marker* marker : markers) values.push_back(marker->value);
  return values;
}

// Each object gets an Other before its marker, so a search for markers has an unrelated component
// to pass by on the same object. The reference is to the base type even for a SpecialMarker, and
// it dangles once the object is destroyed.
Marker& AddMarker(World& world, int value, bool special = false) {
  Object& object = world.CreateObject("m" + std::to_string(value));
  object.AddComponent<Other>();
  if (special) return object.AddComponent<SpecialMarker>(value);
  return object.AddComponent<Marker>(value);
}

TEST(FindByType, FindsDerivedTypesInCreationOrderWhenSearchedFirstAfterOrBeforeTheyAreMade) {
  // Both orders run in a fresh world: components made before the first search for their type must
  // be found just as those made after it.
  for (const bool searchFirst : {false, true}) {
    World world;
    if (searchFirst) {
      EXPECT_TRUE(world.FindObjectsOfType<Marker>().empty());
    }
    AddMarker(world, 1);
    AddMarker(world, 2, true);
    Object& parent = world.CreateObject("parent");
    Object& child = world.CreateObject("child", &parent);
    child.AddComponent<Marker>(3);
    parent.AddComponent<Marker>(4);  // after its child's: creation order, not the tree's
    EXPECT_EQ(Values(world.FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 3, 4})) << searchFirst;
    // Only marker 2 is special: a search for the base finds derived components, but a search for
    // the derived type leaves plain ones out.
    EXPECT_EQ(world.FindObjectsOfType<SpecialMarker>().size(), 1u);
    EXPECT_EQ(world.FindObjectOfType<Marker>()->value, 1);
    // The two come from AddMarker; parent and child were made by hand without an Other.
    EXPECT_EQ(world.FindObjectsOfType<Other>().size(), 2u);
  }
}

TEST(FindByType, LeavesOutInactiveUnlessAskedAndNeverFindsDestroyedOnes) {
  World world;
  Marker& first = AddMarker(world, 1);
  Marker& second = AddMarker(world, 2);
  Marker& third = AddMarker(world, 3);
  AddMarker(world, 4);
  second.object().SetActive(false);
  EXPECT_EQ(Values(world.FindObjectsOfType<Marker>()), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(Values(world.FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));

  world.Destroy(third);  // pending until the frame ends: already not found
  EXPECT_EQ(Values(world.FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 4}));
  // DestroyNow removes marker 1 at once, while marker 3 goes when the frame below ends. After that
  // frame both have left their slots free for the components made next.
  world.DestroyNow(first.object());
  world.RunFrame(0.02f);
  // Freed slots taken by new components of another type are not found as the old ones.
  for (int i = 0; i < 4; ++i) world.CreateObject("o").AddComponent<Other>();
  AddMarker(world, 5);
  EXPECT_EQ(Values(world.FindObjectsOfType<Marker>(true)), (std::vector<int>{2, 4, 5}));
  // Marker 2 is still inactive, so the search without the flag passes it by and 4 comes first.
  EXPECT_EQ(world.FindObjectOfType<Marker>()->value, 4);
}

TEST(FindByType, StaysInOrderThroughManyComingAndGoing) {
  World world;
  std::vector<Marker*> markers;
  // Every third marker is a SpecialMarker, so plain and derived ones are interleaved and the
  // result has to merge them by creation.
  for (int i = 0; i < 300; ++i) markers.push_back(&AddMarker(world, i, i % 3 == 0));
  ASSERT_EQ(world.FindObjectsOfType<Marker>().size(), 300u);
  std::vector<int> expected;
  for (int i = 0; i < 300; ++i) {
    // The multiples of 10 stay: 30 markers live on and 270 go at once. The 20 made afterwards must
    // come last even where they take over slots freed between the survivors.
    if (i % 10 == 0) expected.push_back(i);
    else world.DestroyNow(markers[static_cast<size_t>(i)]->object());
  }
  for (int i = 300; i < 320; ++i) {
    AddMarker(world, i);
    expected.push_back(i);
  }
  EXPECT_EQ(Values(world.FindObjectsOfType<Marker>()), expected);
}

TEST(FindByType, CountsChangesOnlyWhenComponentsOfTheTypeComeOrGo) {
  World world;
  Marker& marker = AddMarker(world, 1);
  // The count is only compared for equal or different, so nothing here depends on how far one
  // change moves it.
  const uint64_t start = world.ChangesOfType<Marker>();
  world.CreateObject("other").AddComponent<Other>();
  marker.object().SetActive(false);
  EXPECT_EQ(world.ChangesOfType<Marker>(), start) << "other types and activation are no change";
  // A SpecialMarker counts as a change of Marker too, since a search for Marker would now find it.
  AddMarker(world, 2, true);
  const uint64_t added = world.ChangesOfType<Marker>();
  EXPECT_NE(added, start);
  world.DestroyNow(marker.object());
  EXPECT_NE(world.ChangesOfType<Marker>(), added);
}

}  // namespace
}  // namespace engine::test
