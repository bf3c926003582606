#pragma once
// The play day of the dirt-field tests with a day scene of its own: one dust box in
// slot 0 (the shipped template), the eight energy put points, and the money
// counter's world point, all far enough apart that nothing reaches another, on a
// ground that thrown drops land on.
#include "engine/core/object.h"
#include "engine/data/prefabs.h"
#include "game/stations/dust_box_code.h"
#include "tests/game/cleaning/play_world.h"

namespace washday::test {

class StationWorld : public PlayWorld {
 protected:
  static constexpr glm::vec3 kBoxPosition{20.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 kMoneyTarget{0.0f, 30.0f, 0.0f};

  StationWorld() {
    LayoutFile{}.WriteRow(assets(), 0);  // a day without dirt
    scenes->builders["day1"] = [](engine::World& w) {
      // A ground for thrown drops: a box collider of 200 × 1 × 200 whose top is at y = 0.
      engine::Object& ground = w.CreateObject("Ground");
      ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
      ground.transform().SetLocalScale({200.0f, 1.0f, 200.0f});
      auto& registry = engine::ComponentRegistry::Instance();
      registry.AddTo(ground, *registry.Find("BoxCollider"));
      engine::Object& box = engine::InstantiatePrefab("stations/DustBox", kBoxPosition, glm::quat(1, 0, 0, 0));
      box.SetName("DustBox0");
      engine::Object& points = w.CreateObject("EnergyPutPoints");
      for (int point = 0; point < 8; ++point) {
        engine::Object& marker = engine::InstantiatePrefab("stations/EnergyPutPoint", &points);
        marker.SetName(std::to_string(point));
        marker.transform().SetPosition({-20.0f, 0.0f, 10.0f * static_cast<float>(point)});
      }
    };
    prepareDay = [](GameCode& gameCode) {
      engine::Object& target = gameCode.world().CreateObject("WorldMoneyTarget");
      target.transform().SetPosition(kMoneyTarget);
      gameCode.objectWorldMoneyTarget = target;
    };
  }

  DustBoxCode& Box() { return *world.Find("DustBox0")->GetComponent<DustBoxCode>(); }
  // What the store holds now, as the next start would read it.
  float StoredBoxWeight() const { return store->GetFloat("data_dust_box_weight[0]", -1.0f); }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  template <class T>
  size_t Count() const {
    return world.FindObjectsOfType<T>().size();
  }
};

}  // namespace washday::test
