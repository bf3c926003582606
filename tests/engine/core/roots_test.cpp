// The world's roots stay in creation order and are all found whichever roots go,
// in whatever order, and however many: gaps left by destroyed or re-parented roots
// never show.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"

namespace engine::test {
namespace {

constexpr int kRoots = 200;

struct RootsGone {
  const char* name;
  std::function<bool(int)> gone;  // which of roots 0 … kRoots-1 go
  bool reparent;                  // they go below another root instead of being destroyed
};

class Roots : public ::testing::TestWithParam<RootsGone> {};

TEST_P(Roots, TheRestStayInCreationOrderAndAreFound) {
  World world;
  std::vector<Object*> roots;
  for (int i = 0; i < kRoots; ++i) roots.push_back(&world.CreateObject("r" + std::to_string(i)));
  Object& holder = world.CreateObject("holder");
  std::vector<std::string> expected;
  for (int i = 0; i < kRoots; ++i) {
    if (!GetParam().gone(i)) expected.push_back("r" + std::to_string(i));
    else if (GetParam().reparent) roots[static_cast<size_t>(i)]->transform().SetParent(&holder.transform());
    else world.DestroyNow(*roots[static_cast<size_t>(i)]);
  }
  expected.push_back("holder");

  std::vector<std::string> names;
  for (Object* root : world.RootObjects()) names.push_back(root->name());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(world.Find("holder"), &holder);
  for (int i = 0; i < kRoots; ++i) {
    const std::string name = "r" + std::to_string(i);
    const bool found = world.Find(name) != nullptr;
    EXPECT_EQ(found, !GetParam().gone(i) || GetParam().reparent) << name;
  }
  // New roots go after the others, and a child that becomes a root again too.
  world.CreateObject("late");
  if (GetParam().reparent && GetParam().gone(0)) roots[0]->transform().SetParent(nullptr);
  names.clear();
  for (Object* root : world.RootObjects()) names.push_back(root->name());
  expected.push_back("late");
  if (GetParam().reparent && GetParam().gone(0)) expected.push_back("r0");
  EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Roots,
                         ::testing::Values(RootsGone{"NoneGo", [](int) { return false; }, false},
                                           RootsGone{"AllFromTheFront", [](int) { return true; }, false},
                                           RootsGone{"EveryOther", [](int i) { return i % 2 == 0; }, false},
                                           RootsGone{"AllButTheLast", [](int i) { return i < kRoots - 1; }, false},
                                           RootsGone{"AFewInTheMiddle", [](int i) { return i > 90 && i < 95; }, false},
                                           RootsGone{"AllBelowAnotherRoot", [](int) { return true; }, true},
                                           RootsGone{"EveryThirdBelowAnotherRoot", [](int i) { return i % 3 == 0; },
                                                     true}),
                         [](const ::testing::TestParamInfo<RootsGone>& gone) { return std::string(gone.param.name); });

}  // namespace
}  // namespace engine::test
