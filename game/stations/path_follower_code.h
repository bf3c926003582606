#pragma once
// Moves its object along a track: every frame the distance travelled grows by the
// speed (negative drives back), is held between the start and the unloading point,
// and the object takes the track's position and heading there.
#include "engine/anim/bezier_path.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class PathFollowerCode : public engine::Component {
 public:
  engine::Ref<engine::BezierPath> pathCreator;
  engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
  float speed = 5.0f;
  float distanceTravelled = 0.0f;
  float finishTravelled = 0.0f;

  static void Describe(engine::Fields<PathFollowerCode>& fields);
  // Listens for changes of the track.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPathChanged();
  int listener_ = 0;
  engine::Ref<engine::BezierPath> listened_;
};

}  // namespace washday
