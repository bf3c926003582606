#include <gtest/gtest.h>

#include "engine/core/log.h"

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class Destroyer : public Component {
 public:
  ObjectRef target;
  bool sawTargetAfterDestroy = false;
  void Update() override {
    if (!target) return;
    world().Destroy(*target);
    sawTargetAfterDestroy = static_cast<bool>(target);  // still there until the frame ends
  }
};

TEST(Destruction, ObjectDestroyedInFrameIsGoneAtItsEndAndHandlesReadEmpty) {
  Journal journal;  // outlives the world, whose teardown still writes to it
  World world;
  Object& victim = world.CreateObject("victim");
  Object& child = world.CreateObject("child", &victim);
  child.AddComponent<Recorder>(journal, "child");
  Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
  ObjectRef victimRef(victim);
  auto& destroyer = world.CreateObject("destroyer").AddComponent<Destroyer>();
  destroyer.target = victimRef;

  world.RunFrame(kFrame);
  EXPECT_TRUE(destroyer.sawTargetAfterDestroy);
  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(world.Find("victim"), nullptr);
  EXPECT_EQ(world.Find("child"), nullptr);
  // The child saw its whole end: disabled, then destroyed, having updated in the frame itself.
  EXPECT_EQ(journal.Count("child.Update"), 1u);
  EXPECT_EQ(journal.Count("child.OnDisable"), 1u);
  EXPECT_EQ(journal.Count("child.OnDestroy"), 1u);
  EXPECT_EQ(world.objectCount(), 1u);
}

TEST(Destruction, ReusedSlotDoesNotRevivePreviousHandle) {
  World world;
  Object& first = world.CreateObject("first");
  ObjectRef stale(first);
  world.Destroy(first);
  world.RunFrame(kFrame);
  Object& second = world.CreateObject("second");  // takes the freed slot
  EXPECT_EQ(second.id().index, stale.id().index);
  EXPECT_FALSE(stale);
  EXPECT_EQ(ObjectRef(second).get(), &second);
}

// A component whose partner is gone: reaching through the reference is logged as the
// callback's failure and the game goes on, where it used to follow a null pointer.
class UsesPartner : public Component {
 public:
  Ref<UsesPartner> partner;
  ObjectRef target;
  int updates = 0;
  void Update() override {
    ++updates;
    if (updates % 2 == 0) partner->updates += 0;
    else target->SetActive(true);
  }
};

TEST(Destruction, ReachingAGonePartnerIsLoggedAndTheGameGoesOn) {
  World world;
  auto& user = world.CreateObject("user").AddComponent<UsesPartner>();
  Object& partner = world.CreateObject("partner");
  user.partner = &partner.AddComponent<UsesPartner>();
  user.target = partner;
  world.Destroy(partner);
  world.RunFrame(kFrame);  // the partner goes at the end of this frame
  Log::ClearRecorded();
  for (int frame = 0; frame < 4; ++frame) world.RunFrame(kFrame);
  EXPECT_EQ(user.updates, 5);
  ASSERT_EQ(Log::Errors().size(), 4u);
  EXPECT_NE(Log::Errors()[0].find("reached through a reference to a component"), std::string::npos) << Log::Errors()[0];
  EXPECT_NE(Log::Errors()[1].find("reference to an object"), std::string::npos) << Log::Errors()[1];
  EXPECT_THROW(*ObjectRef(), MissingReference);
  Log::ClearRecorded();
}

class DestroysOtherOnDestroy : public Component {
 public:
  ObjectRef other;
  void OnDestroy() override {
    if (other) world().Destroy(*other);
  }
};

TEST(Destruction, DestroyRequestedFromOnDestroyHappensInTheSameFrame) {
  World world;
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  a.AddComponent<DestroysOtherOnDestroy>().other = b;
  ObjectRef bRef(b);
  world.Destroy(a);
  world.RunFrame(kFrame);
  EXPECT_FALSE(bRef);
}

TEST(Destruction, DestroyingOneComponentKeepsItsObject) {
  Journal journal;  // outlives the world, whose teardown still writes to it
  World world;
  Object& object = world.CreateObject("o");
  auto& recorder = object.AddComponent<Recorder>(journal, "r");
  Ref<Recorder> ref(recorder);
  world.Destroy(recorder);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);  // already hidden from lookups
  world.RunFrame(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal.Count("r.OnDestroy"), 1u);
  EXPECT_EQ(journal.Count("r.Update"), 0u);
  EXPECT_EQ(world.Find("o"), &object);
}

TEST(Finding, ByNamePathAndType) {
  Journal journal;  // outlives the world, whose teardown still writes to it
  World world;
  Object& item = world.CreateObject("Item0");
  Object& button = world.CreateObject("Btn", &item);
  Object& play = world.CreateObject("play", &button);
  play.AddComponent<Recorder>(journal, "play");
  EXPECT_EQ(item.FindChild("Btn/play"), &play);
  EXPECT_EQ(world.Find("Item0/Btn/play"), &play);
  EXPECT_EQ(world.Find("play"), &play);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), play.GetComponent<Recorder>());
  EXPECT_EQ(item.FindChild("Btn/missing"), nullptr);

  button.SetActive(false);
  EXPECT_EQ(world.Find("play"), nullptr);        // inactive objects are not found by name
  EXPECT_EQ(item.FindChild("Btn/play"), &play);  // but are by path below an object
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
}

}  // namespace
}  // namespace engine::test
