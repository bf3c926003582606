#pragma once
// Watches a sphere of the level and raises its clean event once every dirt patch
// that lay inside it when the day began has been washed off and reached the washer.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/event_list.h"

namespace engine {
class ParticleSystem;
}

namespace washday {

class DirtField;

class DetectCleanAreaCode : public engine::Component {
 public:
  float _radius = 1.0f;
  glm::vec3 _centerPositionDelta{0.0f};
  engine::EventList _onClean;
  engine::Ref<engine::ParticleSystem> _completeCleaningEffect;
  bool _displayGizmo = true;  // authoring aid only: nothing draws it in the game
  std::vector<engine::ObjectRef> _areaBushes;
  bool _cleaned = false;

  static void Describe(engine::Fields<DetectCleanAreaCode>& fields);
  // Collects the patches inside the sphere; an area with none left is clean at once, silently.
  void Start() override;
  // Raises the event, with burst and sound, in the first frame in which no patch is left.
  void Update() override;

  void SetRadius(float radius) { _radius = radius; }
  void SetParticle(engine::ParticleSystem* particle);
  // The sphere's centre in the world.
  glm::vec3 Center() const;
  // The patches of the area that still exist (washed ones in flight included).
  int RemainingBushes() const;
  // Adds the field's patches that lie strictly inside the sphere to _areaBushes.
  void CollectBushes(const DirtField& field);

 private:
  void RaiseClean(bool withEffect);
  void LogClean(bool duringPlay) const;
};

}  // namespace washday
