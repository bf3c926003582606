#pragma once
// A headless world with a physics system, and helpers that build small scenes in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine::test {

constexpr float kFrame = 1.0f / 30.0f;

// Writes "<object> enter <other>" and "<object> exit <other>" for every trigger callback.
class TriggerJournal : public Component {
 public:
  explicit TriggerJournal(std::vector<std::string>& lines) : lines_(lines) {}
  void OnTriggerEnter(Collider& other) override { lines_.push_back(name() + " enter " + other.name()); }
  void OnTriggerExit(Collider& other) override { lines_.push_back(name() + " exit " + other.name()); }

 private:
  std::vector<std::string>& lines_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { world.AddSystem(physics); }

  // A static box; the floor is the top of a box of 40 x 1 x 40 whose top is at y = 0.
  Object& AddBox(const std::string& name, const glm::vec3& position, const glm::vec3& size, bool trigger = false) {
    Object& object = world.CreateObject(name);
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return object;
  }
  Object& AddFloor() { return AddBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }
  Object& AddBall(const std::string& name, const glm::vec3& position, float radius, float mass = 1.0f) {
    Object& object = world.CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<SphereCollider>().SetRadius(radius);
    object.AddComponent<Rigidbody>().mass = mass;
    return object;
  }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.RunFrame(kFrame);
  }
  size_t Count(const std::string& line) const {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), line));
  }

  std::vector<std::string> journal;  // outlives the world, whose teardown may still write to it
  PhysicsSystem physics;             // outlives the world, whose colliders unregister as it goes
  World world;
};

}  // namespace engine::test
