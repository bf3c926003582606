/*
 * Feeds a NaN into one physics call at a time and checks that the rest of the world keeps
 * simulating. Each parameter pairs a test name with a callback that receives a ball resting on the
 * floor. The fixture counts warnings through a log listener while the shared test body steps the
 * world before and after the callback. A full second of frames follows the bad call, so a warning
 * repeated every frame would push the count above one.
 */
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct BadInput {
  // Becomes the suffix of the generated test name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  std::function<void(Object& ball)> give;
};

class NotANumber : public PhysicsTest, public ::testing::WithParamInterface<BadInput> {
 protected:
  NotANumber() {
    // The lambda captures this and adds 1 for a warning and 0 for other levels. The destructor
    // removes it, because a later log call would otherwise write to a dead fixture.
    listener = Log::AddListener([this](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  }
  ~NotANumber() override { Log::RemoveListener(listener); }
  int listener = 0;
  int warnings = 0;
};

TEST_P(NotANumber, IsLoggedOnceAndLeavesTheSimulationSound) {
  AddFloor();
  Object& ball = AddBall("Ball", {0.0f, 0.5f, 0.0f}, 0.5f);
  // Starts 1.5 above its resting height, a fall of about 0.55 s, so it is still in the air when
  // the bad value arrives and has to land afterwards.
  Object& other = AddBall("Other", {3.0f, 2.0f, 0.0f}, 0.5f);
  RunSeconds(0.1f);
  GetParam().give(ball);
  RunSeconds(1.0f);

  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(std::isfinite(ball.GetComponent<Rigidbody>()->velocity().y));
  EXPECT_NEAR(other.transform().position().y, 0.5f, 0.02f) << "the rest of the world goes on";
  RaycastHit hit;
  // From y = 5 the ray meets the top of the other ball at y = 1, well within its length of 10.
  EXPECT_TRUE(Physics::Raycast(Ray{{3.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f, hit));
  EXPECT_FALSE(Physics::Raycast(Ray{{kNaN, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f, hit));
}

INSTANTIATE_TEST_SUITE_P(Calls, NotANumber,
                         ::testing::Values(BadInput{"ObjectPosition",
                                                    [](Object& ball) {
                                                      ball.transform().SetPosition({kNaN, 0.0f, 0.0f});
                                                    }},
                                           BadInput{"ObjectScale",
                                                    [](Object& ball) {
                                                      ball.transform().SetLocalScale({1.0f, kNaN, 1.0f});
                                                    }},
                                           BadInput{"Force",
                                                    [](Object& ball) {
                                                      ball.GetComponent<Rigidbody>()->AddForce({kNaN, 0.0f, 0.0f});
                                                    }},
                                           BadInput{"Velocity",
                                                    [](Object& ball) {
                                                      ball.GetComponent<Rigidbody>()->SetVelocity({0.0f, kNaN, 0.0f});
                                                    }},
                                           BadInput{"MovePosition",
                                                    [](Object& ball) {
                                                      ball.GetComponent<Rigidbody>()->MovePosition({0.0f, kNaN, 0.0f});
                                                    }},
                                           BadInput{
                                               "ControllerMove",
                                               [](Object& ball) {
                                                 // The ball serves only to reach its world here; the
                                                 // walker stands at x = -5, clear of both balls.
                                                 Object& walker = ball.world().CreateObject("Walker");
                                                 walker.transform().SetPosition({-5.0f, 1.1f, 0.0f});
                                                 walker.AddComponent<CharacterController>().Move({kNaN, 0.0f, 0.0f});
                                               }}),
                         [](const ::testing::TestParamInfo<BadInput>& test) { return test.param.name; });

}  // namespace
}  // namespace engine::test
