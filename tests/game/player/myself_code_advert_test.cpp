// MyselfCode under the full-screen stand-in advert: the shipped player and the
// shipped advert prefab with the user interface routing the pointer. No press made
// under the advert steers the washer, a finger held when it appears is lifted for
// the washer, one still held when it ends stays unseen until pressed anew, and the
// advert's close button still closes it unpaid.
#include <glm/geometric.hpp>

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/services/simulated_advert.h"
#include "tests/game/player/player_world.h"

namespace washday::test {
namespace {

using services::SimulatedAdvert;

// Low on the screen: under the advert's backdrop, clear of its card and close button.
constexpr glm::vec2 kFinger{320.0f, 100.0f};
// Has to outlast the steps made under the advert. Each step runs at least four frames, one in
// Perform and three in WalkOfFrames, so the five steps from ShowAdvert to Lift in the longest case
// take twenty.
constexpr float kAdvertSeconds = 1.0f;

// The actions a case can be built from; Perform carries them out.
enum class Do { Press, Drag, Lift, ShowAdvert, TapClose, WaitAdvertOut };

// An action and what must be seen right after it. Joystick and walk are separate because a press
// shows the joystick, but the washer walks once the finger has been dragged away from it.
struct Step {
  Do what;
  bool walks;     // the washer walks in the frames after the step
  bool joystick;  // the joystick shows
};

// ending is how the advert must have ended after the last step; nullopt means that it is still
// showing.
struct AdvertCase {
  const char* name;
  std::vector<Step> steps;
  std::optional<SimulatedAdvert::Ending> ending;
};

// Adds the user interface to the player's world so that the advert and the washer compete for the
// same pointer. Each case gets a fresh fixture.
class MyselfCodeUnderAdvert : public PlayerWorld, public ::testing::WithParamInterface<AdvertCase> {
 protected:
  MyselfCodeUnderAdvert() {
    world.AddSystem(ui);
    PlacePlayer();
  }
  // An advert still showing ends as the world goes, after this fixture's part of it has gone.
  ~MyselfCodeUnderAdvert() override {
    // The advert's listener captures this and writes to ending, a member that is destroyed before
    // the world in the base class. Detaching first keeps it from writing there when the world
    // takes the advert down.
    if (engine::Object* advert = world.Find("SimulatedAdvert")) advert->GetComponent<SimulatedAdvert>()->Detach();
  }

  void Perform(Do what) {
    switch (what) {
      case Do::Press:
        Press(kFinger);
        break;
      case Do::Drag:
        // Each drag goes 40 further from the press point than the last, to 40 and then 80, so a
        // repeated Drag is a real movement.
        MoveTo(kFinger + glm::vec2(40.0f * static_cast<float>(++drags), 0.0f));
        break;
      case Do::Lift:
        Release(kFinger);
        break;
      case Do::ShowAdvert:
        ShowAdvert();
        break;
      case Do::TapClose:
        TapClose();
        break;
      case Do::WaitAdvertOut:
        // The division is cut to a whole number, so two more frames make sure that the advert has
        // run out.
        Frames(static_cast<int>(kAdvertSeconds / kFrame) + 2);
        break;
    }
    // Lets the world take in the action before anything is measured. After TapClose this is the
    // frame that sees the release.
    Frame();
  }
  void ShowAdvert() {
    SimulatedAdvert::Listeners listeners;
    // Stays unset until the advert reports an end, which the last checks of the test rely on.
    listeners.ended = [this](SimulatedAdvert::Ending how) { ending = how; };
    SimulatedAdvert::Create(kAdvertSeconds, false, listeners);
  }
  // Needs an advert on the screen, since the button is looked up inside it.
  void TapClose() {
    engine::Object* close = world.Find("SimulatedAdvert")->FindChild("Panel/Close");
    const glm::vec2 centre = close->GetComponent<engine::UiRect>()->ScreenCenter();
    Press(centre);
    // Without a frame in between, press and release would fall into the same one and might not
    // count as a tap.
    Frame();
    Release(centre);
  }
  // The walk over a few frames with the pointer as it stands.
  float WalkOfFrames() {
    const glm::vec3 before = Position();
    Frames(3);
    const glm::vec3 after = Position();
    // Measures the ground plane alone, so a change of height does not count as walking.
    return glm::length(glm::vec2(after.x - before.x, after.z - before.z));
  }

  engine::UiSystem ui;
  std::optional<SimulatedAdvert::Ending> ending;
  int drags = 0;
};

// After each step three signs are checked: the distance walked, the motion state and the joystick.
// Checking them after every step, not just at the end, catches a washer that moves for a moment
// and stops again.
TEST_P(MyselfCodeUnderAdvert, OnlyPressesTheWasherSawBeginSteerIt) {
  int index = 0;
  for (const Step& step : GetParam().steps) {
    Perform(step.what);
    const float walk = WalkOfFrames();
    // The small threshold keeps rounding in the positions from passing for a walk.
    EXPECT_EQ(walk > 1e-4f, step.walks) << "step " << index << ", walked " << walk;
    EXPECT_EQ(myself->motion_str == "STATE_RUN", step.walks) << "step " << index;
    EXPECT_EQ(Part("JoystickCanvas/Controller").activeSelf(), step.joystick) << "step " << index;
    ++index;
  }
  EXPECT_EQ(ending, GetParam().ending);
  // Each case opens an advert, so it must still be in the world exactly when no ending is
  // expected.
  EXPECT_EQ(world.Find("SimulatedAdvert") != nullptr, !GetParam().ending.has_value());
}

using enum Do;
// Names for the two flags of a Step, so that the table reads without counting trues and falses.
constexpr bool kWalks = true, kStill = false, kShown = true, kHidden = false;
// The cases differ in where the press falls relative to the advert. In
// HeldAcrossItsEndWaitsForANewPress the finger goes down under the advert and is still down when
// it runs out; the next drag must do nothing, and after a lift a new press and drag walk again. In
// HeldAcrossItsStartIsLifted the washer is already walking and must stop as the advert appears,
// though the finger has not left the screen.
INSTANTIATE_TEST_SUITE_P(Advert, MyselfCodeUnderAdvert,
                         ::testing::Values(AdvertCase{"PressBeforeTheAdvertWalks",
                                                      {{Press, kStill, kShown},
                                                       {Drag, kWalks, kShown},
                                                       {Lift, kStill, kHidden},
                                                       {ShowAdvert, kStill, kHidden}},
                                                      std::nullopt},
                                           AdvertCase{"PressDuringTheAdvertNeverSteers",
                                                      {{ShowAdvert, kStill, kHidden},
                                                       {Press, kStill, kHidden},
                                                       {Drag, kStill, kHidden},
                                                       {Drag, kStill, kHidden},
                                                       {Lift, kStill, kHidden},
                                                       {WaitAdvertOut, kStill, kHidden}},
                                                      SimulatedAdvert::Ending::Watched},
                                           AdvertCase{"PressAfterTheAdvertWalks",
                                                      {{ShowAdvert, kStill, kHidden},
                                                       {WaitAdvertOut, kStill, kHidden},
                                                       {Press, kStill, kShown},
                                                       {Drag, kWalks, kShown}},
                                                      SimulatedAdvert::Ending::Watched},
                                           AdvertCase{"HeldAcrossItsStartIsLifted",
                                                      {{Press, kStill, kShown},
                                                       {Drag, kWalks, kShown},
                                                       {ShowAdvert, kStill, kHidden},
                                                       {Drag, kStill, kHidden},
                                                       {Lift, kStill, kHidden}},
                                                      std::nullopt},
                                           AdvertCase{"HeldAcrossItsEndWaitsForANewPress",
                                                      {{ShowAdvert, kStill, kHidden},
                                                       {Press, kStill, kHidden},
                                                       {Drag, kStill, kHidden},
                                                       {WaitAdvertOut, kStill, kHidden},
                                                       {Drag, kStill, kHidden},
                                                       {Lift, kStill, kHidden},
                                                       {Press, kStill, kShown},
                                                       {Drag, kWalks, kShown}},
                                                      SimulatedAdvert::Ending::Watched},
                                           AdvertCase{"TheCloseButtonClosesItUnpaid",
                                                      {{ShowAdvert, kStill, kHidden},
                                                       {TapClose, kStill, kHidden},
                                                       {Press, kStill, kShown},
                                                       {Drag, kWalks, kShown}},
                                                      SimulatedAdvert::Ending::Closed}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace washday::test
