#pragma once
// A headless world with physics, a ground and a baker object, for the baker
// tests: the ground's top is at y = 0 and the baker writes into a temp folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/app_paths.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::test {

// Every line logged while it lives, with its level.
class LogLines {
 public:
  LogLines() {
    id_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
      (level == engine::LogLevel::Warning ? warnings : lines).emplace_back(message);
    });
  }
  ~LogLines() { engine::Log::RemoveListener(id_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> lines;
  std::vector<std::string> warnings;

 private:
  int id_ = 0;
};

class BakerWorld {
 public:
  static constexpr float kStep = 0.02f;

  explicit BakerWorld(const std::filesystem::path& folder) {
    engine::SetPersistentDataPath(folder);
    world.AddSystem(physics);
  }

  // A static box whose top face is at `top`, centred on (x, z).
  engine::Object& AddGround(const std::string& name, float x, float z, float width, float depth, float top = 0.0f) {
    engine::Object& ground = world.CreateObject(name);
    ground.transform().SetPosition({x, top - 0.5f, z});
    ground.AddComponent<engine::BoxCollider>().SetSize({width, 1.0f, depth});
    return ground;
  }
  // A circle point a little above the ground, as the authoring scenes place them.
  engine::Object& AddPoint(float x, float z) {
    engine::Object& point = world.CreateObject("CirclePoint" + std::to_string(points.size()), &baker);
    point.transform().SetPosition({x, 0.05f, z});
    points.push_back(&point);
    return point;
  }
  void RunSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world.RunFrame(kStep);
  }
  size_t CountNamed(const std::string& name) const {
    size_t found = 0;
    for (engine::Object* root : world.RootObjects()) found += root->name() == name ? 1 : 0;
    return found;
  }

  engine::PhysicsSystem physics;  // outlives the world, whose colliders unregister as it goes
  engine::World world;
  engine::Object& baker = world.CreateObject("Baker");
  std::vector<engine::Object*> points;
};

}  // namespace washday::test
