// A watch hears every edit that may move its transform in the world, through any chain of
// parents it has now, and nothing else.
#include "engine/core/transform_watch.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.h"

namespace engine {
namespace {

// Counts calls and looks at nothing else. The override can be private because the base class calls
// it virtually; the count is public so that a test can reset it.
class CountingWatch : public TransformWatch {
 public:
  int heard = 0;

 private:
  void OnTransformChanged() override { ++heard; }
};

// root → mid → leaf → below, beside them a sibling of leaf and a second root, other.
struct Tree {
  // Members are initialised in the order they are declared, so the world must come first and each
  // parent before its children. The references point at objects the world holds.
  World world;
  Object& root = world.CreateObject("root");
  Object& mid = world.CreateObject("mid", &root);
  Object& leaf = world.CreateObject("leaf", &mid);
  Object& below = world.CreateObject("below", &leaf);
  Object& sibling = world.CreateObject("sibling", &mid);
  Object& other = world.CreateObject("other");
};

struct WatchCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Edits made before counting starts, e.g. a new parent.
  std::function<void(Tree&, CountingWatch&)> before;
  // Runs after the count is reset, so only calls caused by this step decide the result.
  std::function<void(Tree&)> edit;
  // Whether at least one call is expected, not how many.
  bool heard;
};

class TransformWatchTest : public ::testing::TestWithParam<WatchCase> {};

TEST_P(TransformWatchTest, HearsExactlyTheEditsUpItsChain) {
  Tree tree;
  CountingWatch watch;
  // Watching starts before the preparing edits, so the same watch has to follow its transform to a
  // new parent without being set again.
  watch.Watch(tree.leaf.transform());
  if (GetParam().before) GetParam().before(tree, watch);
  // A new parent is itself a change that is heard; without this reset those calls would be taken
  // for the edit's.
  watch.heard = 0;
  GetParam().edit(tree);
  EXPECT_EQ(watch.heard > 0, GetParam().heard);
}

// An empty function tests as false, so the test skips the step; calling it would throw.
const auto kNone = std::function<void(Tree&, CountingWatch&)>{};
// The chain becomes other → leaf: mid and root no longer bear on leaf.
const auto kLeafUnderOther = [](Tree& tree, CountingWatch&) {
  tree.leaf.transform().SetParent(&tree.other.transform());
};
// The chain becomes other → mid → leaf. Leaf keeps its direct parent, so the watch must notice a
// change made one level higher up.
const auto kMidUnderOther = [](Tree& tree, CountingWatch&) { tree.mid.transform().SetParent(&tree.other.transform()); };

INSTANTIATE_TEST_SUITE_P(
    Edits, TransformWatchTest,
    ::testing::Values(WatchCase{"ItMoves", kNone,
                                [](Tree& tree) {
                                  tree.leaf.transform().SetPosition({1, 0, 0});
                                },
                                true},
                      WatchCase{"ItsParentTurns", kNone,
                                [](Tree& tree) {
                                  tree.mid.transform().SetLocalEulerAngles({0, 90, 0});
                                },
                                true},
                      WatchCase{"ItsRootGrows", kNone,
                                [](Tree& tree) {
                                  // Root is two levels above leaf, so the edit has to reach past
                                  // the direct parent.
                                  tree.root.transform().SetLocalScale({2, 2, 2});
                                },
                                true},
                      WatchCase{"ItGetsANewParent", kNone,
                                [](Tree& tree) { tree.leaf.transform().SetParent(&tree.other.transform()); }, true},
                      WatchCase{"ItLeavesItsParent", kNone,
                                [](Tree& tree) { tree.leaf.transform().SetParent(nullptr); }, true},
                      WatchCase{"AChildOfItMoves", kNone,
                                [](Tree& tree) {
                                  // Changes pass down the tree, not up: moving below leaves leaf
                                  // where it is.
                                  tree.below.transform().SetPosition({1, 0, 0});
                                },
                                false},
                      WatchCase{"ASiblingMoves", kNone,
                                [](Tree& tree) {
                                  // Sibling shares the parent mid but is not on the path from leaf
                                  // to the root.
                                  tree.sibling.transform().SetPosition({1, 0, 0});
                                },
                                false},
                      WatchCase{"AnotherRootMoves", kNone,
                                [](Tree& tree) {
                                  tree.other.transform().SetPosition({1, 0, 0});
                                },
                                false},
                      WatchCase{"ItsNewParentMoves", kLeafUnderOther,
                                [](Tree& tree) {
                                  tree.other.transform().SetPosition({1, 0, 0});
                                },
                                true},
                      WatchCase{"ItsFormerParentMoves", kLeafUnderOther,
                                [](Tree& tree) {
                                  // Mid still exists and still moves; it is silent here only
                                  // because leaf has left it.
                                  tree.mid.transform().SetPosition({1, 0, 0});
                                },
                                false},
                      WatchCase{"TheNewRootOfItsParentMoves", kMidUnderOther,
                                [](Tree& tree) {
                                  // Other became the top of the chain through mid's new parent,
                                  // not through any edit to leaf.
                                  tree.other.transform().SetPosition({1, 0, 0});
                                },
                                true},
                      WatchCase{"TheFormerRootOfItsParentMoves", kMidUnderOther,
                                [](Tree& tree) {
                                  tree.root.transform().SetPosition({1, 0, 0});
                                },
                                false},
                      WatchCase{"ItMovesAfterTheWatchStopped", [](Tree&, CountingWatch& w) { w.Stop(); },
                                [](Tree& tree) {
                                  tree.leaf.transform().SetPosition({1, 0, 0});
                                },
                                false},
                      WatchCase{"ItsFormerParentMovesAfterTheWatchMoved",
                                [](Tree& tree, CountingWatch& w) { w.Watch(tree.other.transform()); },
                                [](Tree& tree) {
                                  // The watch now follows other, which has no parent. Leaf still
                                  // hangs below mid and does move, but it is no longer the one
                                  // watched.
                                  tree.mid.transform().SetPosition({1, 0, 0});
                                },
                                false}),
    [](const ::testing::TestParamInfo<WatchCase>& c) { return std::string(c.param.name); });

// Stopping one watch must not detach the other. The exact count also shows that a single
// SetPosition two levels up is heard once, not once per level.
TEST(TransformWatch, TwoWatchesOfOneTransformBothHearAndOneStopsAlone) {
  Tree tree;
  CountingWatch first;
  CountingWatch second;
  first.Watch(tree.leaf.transform());
  second.Watch(tree.leaf.transform());
  first.Stop();
  tree.root.transform().SetPosition({1, 0, 0});
  EXPECT_EQ(first.heard, 0);
  EXPECT_EQ(second.heard, 1);
}

TEST(TransformWatch, OutlivesTheObjectItWatched) {
  Tree tree;
  CountingWatch watch;
  watch.Watch(tree.below.transform());
  // Destroying mid takes leaf and below with it, so tree.mid and tree.below must not be used
  // afterwards. The watch has to let go by itself, which the null watched() shows.
  tree.world.DestroyNow(tree.mid);
  EXPECT_EQ(watch.watched(), nullptr);
  tree.root.transform().SetPosition({1, 0, 0});
  // Stop must be accepted when nothing is watched any more.
  watch.Stop();
  // Neither the destruction nor the later move of root counts as a change heard.
  EXPECT_EQ(watch.heard, 0);
}

}  // namespace
}  // namespace engine
