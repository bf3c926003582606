/*
 * Checks the camera's conversions between world, viewport and screen points, its screen rays, and
 * the choice of the main camera. The fixture sets the shared render target to 540 x 960, and each
 * test places cameras in its own world. Conversions are tested in both projections by going there
 * and back, and then against sizes worked out by hand. Since the target is shared by the whole
 * process, it is reset after each test.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/render/render_target.h"

namespace engine {
namespace {

// Compares each component separately within the tolerance, since points that pass through the
// camera's matrices and back pick up rounding error.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { RenderTarget::Instance().SetSize({540, 960}); }
  void TearDown() override { RenderTarget::Instance().Reset(); }

  // Angles are in degrees. The returned reference belongs to an object in world_, so it is valid
  // only while that object lives.
  Camera& MakeCamera(const std::string& name, const glm::vec3& position, const glm::vec3& euler) {
    Object& object = world_.CreateObject(name);
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles(euler);
    return object.AddComponent<Camera>();
  }

  World world_;
};

struct Projection {
  const char* name;
  bool orthographic;
};

class CameraProjectionTest : public CameraTest, public ::testing::WithParamInterface<Projection> {};

// Tilts and offsets the camera so that no world axis lines up with the view; a swapped axis or
// sign then shows in the round trip.
TEST_P(CameraProjectionTest, ScreenAndWorldPointsRoundTrip) {
  Camera& camera = MakeCamera("cam", {3, 12, -8}, {50, 20, 0});
  camera.orthographic = GetParam().orthographic;
  camera.orthographicSize = 7;
  const glm::vec3 worldPoints[] = {{0, 0, 0}, {3, 1, 2}, {-4, 0.5f, 6}, {10, -2, 9}};
  for (const glm::vec3& world : worldPoints) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    ExpectNear(camera.ScreenToWorldPoint(screen), world);
    const glm::vec3 viewport = camera.WorldToViewportPoint(world);
    ExpectNear(camera.ViewportToWorldPoint(viewport), world);
    // The z of a screen point is the distance along the camera's forward direction, not the
    // straight-line distance. That is what lets ScreenToWorldPoint undo the conversion.
    EXPECT_NEAR(screen.z, glm::dot(world - camera.transform().position(), camera.transform().forward()), 1e-3f);
  }
}

TEST_P(CameraProjectionTest, RayThroughTheScreenCentreRunsAlongForward) {
  Camera& camera = MakeCamera("cam", {1, 10, -5}, {60, 30, 0});
  camera.orthographic = GetParam().orthographic;
  // Half of 540 x 960 is the screen centre.
  const Ray ray = camera.ScreenPointToRay({270, 480});
  ExpectNear(ray.direction, camera.transform().forward());
  // The ray starts on the near plane, straight ahead of the camera.
  ExpectNear(ray.origin, camera.transform().position() + camera.transform().forward() * camera.nearClipPlane);
}

TEST_P(CameraProjectionTest, EveryScreenRayPassesThroughTheWorldPointOfItsPixel) {
  Camera& camera = MakeCamera("cam", {0, 8, -6}, {45, 0, 0});
  camera.orthographic = GetParam().orthographic;
  for (const glm::vec2& pixel : {glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(100, 700)}) {
    const Ray ray = camera.ScreenPointToRay(pixel);
    // Any depth beyond the near plane would do; the point at depth 15 for this pixel must lie on
    // the pixel's ray, in perspective and orthographic alike.
    const glm::vec3 target = camera.ScreenToWorldPoint({pixel, 15.0f});
    const glm::vec3 toTarget = glm::normalize(target - ray.origin);
    ExpectNear(toTarget, ray.direction);
  }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraProjectionTest,
                         ::testing::Values(Projection{"Perspective", false}, Projection{"Orthographic", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CameraTest, ViewportPointsSpanTheVisibleArea) {
  Camera& camera = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
  const float depth = 10.0f;
  // The field of view is vertical, so half of it gives the half height at this depth; the width
  // follows from the aspect, 540 / 960 = 0.5625 of the height.
  const float halfHeight = depth * std::tan(glm::radians(camera.fieldOfView * 0.5f));
  const float halfWidth = halfHeight * 540.0f / 960.0f;
  // Bottom-left origin: +x is right, +y is up, as the camera sees them.
  ExpectNear(camera.WorldToViewportPoint({0, 0, depth}), {0.5f, 0.5f, depth});
  ExpectNear(camera.WorldToViewportPoint({halfWidth, halfHeight, depth}), {1, 1, depth});
  ExpectNear(camera.WorldToViewportPoint({-halfWidth, -halfHeight, depth}), {0, 0, depth});
  ExpectNear(camera.WorldToScreenPoint({halfWidth, -halfHeight, depth}), {540, 0, depth});

  camera.orthographic = true;
  camera.orthographicSize = 4;
  // Orthographic size is half the visible height: the top is at 4 and the right edge at 4 * 0.5625
  // = 2.25, whatever the depth.
  ExpectNear(camera.ViewportToWorldPoint({1, 1, 3}), {4 * 540.0f / 960.0f, 4, 3});
  ExpectNear(camera.ViewportToWorldPoint({0.5f, 0, 20}), {0, -4, 20});
}

// The camera is not touched after the size changes, so its conversions must read the target's
// current size on every call.
TEST_F(CameraTest, ScreenPointsFollowTheScreenSize) {
  Camera& camera = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
  // Taken at 540 x 960. The next size has the same shape, so this world point must still land on
  // the top right corner, now at 1080, 1920.
  const glm::vec3 corner = camera.ViewportToWorldPoint({1, 1, 5});
  RenderTarget::Instance().SetSize({1080, 1920});
  ExpectNear(camera.WorldToScreenPoint(corner), {1080, 1920, 5});
  // A wider screen shows more to the sides at the same height.
  RenderTarget::Instance().SetSize({960, 540});
  EXPECT_GT(camera.ViewportToWorldPoint({1, 1, 5}).x, corner.x);
  EXPECT_NEAR(camera.ViewportToWorldPoint({1, 1, 5}).y, corner.y, 1e-4f);
}

// Walks one tagged and one untagged camera through being disabled, made inactive and destroyed,
// asking for the main camera after each change, so a remembered answer that went stale would fail.
TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraElseTheFirstCamera) {
  // Holds only if no camera from an earlier test is still registered.
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera("first", {}, {});
  EXPECT_EQ(Camera::main(), &first);
  Camera& tagged = MakeCamera("tagged", {}, {});
  tagged.object().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  tagged.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.object().SetActive(false);
  EXPECT_EQ(Camera::main(), &first);
  // The tagged camera still exists, but its object is inactive, so with the first one destroyed no
  // camera qualifies.
  world_.DestroyNow(first.object());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
