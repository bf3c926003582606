/*
 * Checks the matrix that maps world points into the shadow map, using a camera placed like the
 * sample scene's. One test projects points seen by the camera and expects them inside the -1 to 1
 * cube up to the shadow distance. The other moves the camera and compares where one world point
 * lands before and after.
 */
#include "engine/render/shadow_projection.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_target.h"

namespace engine {
namespace {

class ShadowProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The render target is one shared instance, so TearDown resets it to keep this size from
    // reaching other tests.
    RenderTarget::Instance().SetSize({540, 960});
    Object& object = world_.CreateObject("camera");
    object.transform().SetPosition({0, 14, -14});
    object.transform().LookAt({0, 0, 4});
    camera_ = &object.AddComponent<Camera>();
  }
  void TearDown() override { RenderTarget::Instance().Reset(); }
  glm::vec3 Project(const glm::mat4& shadow, const glm::vec3& world) {
    const glm::vec4 clip = shadow * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
  }

  World world_;
  Camera* camera_ = nullptr;
  // The direction the light travels, downwards; subtracting it from a point moves toward the
  // light.
  const glm::vec3 light_ = glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
};

TEST_F(ShadowProjectionTest, WhatTheCameraSeesNearbyFallsInsideTheMap) {
  const glm::mat4 shadow = FitShadowProjection(*camera_, light_, 40.0f, 1024);
  // The third number is the distance from the camera, kept below the shadow distance of 40.
  for (const glm::vec3& viewport :
       {glm::vec3(0.5f, 0.5f, 10), glm::vec3(0, 0, 1), glm::vec3(1, 1, 39), glm::vec3(0, 1, 20)}) {
    const glm::vec3 p = Project(shadow, camera_->ViewportToWorldPoint(viewport));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(p), glm::vec3(1.0f))))
        << viewport.x << "," << viewport.y << "," << viewport.z;
  }
  // A caster high above the view, toward the light, still lands in the map's depth range.
  const glm::vec3 high = camera_->ViewportToWorldPoint({0.5f, 0.5f, 10}) - light_ * 30.0f;
  EXPECT_GE(Project(shadow, high).z, -1.0f);
  // Further than the shadow distance is outside.
  const glm::vec3 far = Project(shadow, camera_->ViewportToWorldPoint({0.5f, 0.5f, 200}));
  EXPECT_FALSE(glm::all(glm::lessThanEqual(glm::abs(far), glm::vec3(1.0f))));
}

TEST_F(ShadowProjectionTest, MovingTheCameraShiftsTheMapByWholeTexels) {
  const glm::mat4 before = FitShadowProjection(*camera_, light_, 40.0f, 1024);
  // An uneven step, so whole-texel movement can't come from the numbers chosen here.
  camera_->transform().Translate({0.37f, 0, 0.21f});
  const glm::mat4 after = FitShadowProjection(*camera_, light_, 40.0f, 1024);
  // The same world point moves by a whole number of texels across the map (2 clip units = 1024 texels).
  const glm::vec3 point{1, 0, 3};
  const glm::vec2 moved = (glm::vec2(Project(after, point)) - glm::vec2(Project(before, point))) * 512.0f;
  EXPECT_NEAR(moved.x, std::round(moved.x), 1e-2f);
  EXPECT_NEAR(moved.y, std::round(moved.y), 1e-2f);
  // Without this, a map that ignored the camera would pass too, since zero is also a whole number.
  EXPECT_NE(moved, glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine
