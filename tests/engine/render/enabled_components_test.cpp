#include "engine/render/enabled_components.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace engine {
namespace {

struct Item {
  int id = 0;
};

// A kind of its own per test, so the lists (one per kind for the process) start empty.
template <int N>
struct Kind : Item {};

template <class T>
std::vector<int> Ids() {
  std::vector<int> ids;
  for (const T* item : EnabledComponents<T>::All()) ids.push_back(item->id);
  return ids;
}

TEST(EnabledComponentsTest, RemovalsKeepTheEnablingOrderOfTheRest) {
  using K = Kind<1>;
  std::array<K, 6> items;
  for (int i = 0; i < 6; ++i) {
    items[i].id = i;
    EnabledComponents<K>::Add(items[i]);
  }
  EnabledComponents<K>::Remove(items[0]);
  EnabledComponents<K>::Remove(items[3]);
  EXPECT_EQ(Ids<K>(), (std::vector<int>{1, 2, 4, 5}));
  // Enabled again, a component goes to the end; one not listed is left alone.
  EnabledComponents<K>::Add(items[3]);
  EnabledComponents<K>::Remove(items[0]);
  EXPECT_EQ(Ids<K>(), (std::vector<int>{1, 2, 4, 5, 3}));
}

TEST(EnabledComponentsTest, AddingAListedComponentAgainListsItOnce) {
  using K = Kind<2>;
  K a, b;
  a.id = 1;
  b.id = 2;
  EnabledComponents<K>::Add(a);
  EnabledComponents<K>::Add(b);
  EnabledComponents<K>::Add(a);
  EXPECT_EQ(Ids<K>(), (std::vector<int>{1, 2}));
  EnabledComponents<K>::Remove(a);
  EXPECT_EQ(Ids<K>(), (std::vector<int>{2}));
}

// Thousands removed one by one with no read in between (a day's patches going while no
// frame is drawn), then others added: the list stays right and does not keep the holes.
TEST(EnabledComponentsTest, ManyRemovalsBetweenReads) {
  using K = Kind<3>;
  std::vector<K> items(4000);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].id = static_cast<int>(i);
    EnabledComponents<K>::Add(items[i]);
  }
  for (size_t i = 0; i < items.size(); i += 2) EnabledComponents<K>::Remove(items[i]);
  for (size_t i = 1; i < items.size(); i += 4) EnabledComponents<K>::Remove(items[i]);
  K late;
  late.id = -1;
  EnabledComponents<K>::Add(late);
  std::vector<int> expected;
  for (int i = 3; i < 4000; i += 4) expected.push_back(i);
  expected.push_back(-1);
  EXPECT_EQ(Ids<K>(), expected);
}

}  // namespace
}  // namespace engine
