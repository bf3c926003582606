/*
 * Advances a distance along the track each frame and places the object there. Start also
 * subscribes to the track's changes, and OnDestroy ends that subscription.
 */
#include "game/stations/path_follower_code.h"

#include <algorithm>

#include "engine/core/world.h"

namespace washday {

void PathFollowerCode::Describe(engine::Fields<PathFollowerCode>& fields) {
  fields.Field("pathCreator", &PathFollowerCode::pathCreator)
      .Field("endOfPathInstruction", &PathFollowerCode::endOfPathInstruction)
      .Field("speed", &PathFollowerCode::speed)
      .Field("distanceTravelled", &PathFollowerCode::distanceTravelled)
      .Field("finishTravelled", &PathFollowerCode::finishTravelled);
}

void PathFollowerCode::Start() {
  if (!pathCreator) return;
  // Remembers the track listened to, so OnDestroy unsubscribes from that one even if pathCreator
  // is changed later.
  listened_ = pathCreator;
  const engine::Ref<PathFollowerCode> self(this);
  // The callback goes through a Ref and does nothing once the follower is gone.
  listener_ = pathCreator->changed.AddListener([self] {
    if (PathFollowerCode* follower = self.get()) follower->OnPathChanged();
  });
}

void PathFollowerCode::Update() {
  if (!pathCreator) return;
  distanceTravelled += speed * world().time().deltaTime;
  // Held to the ends exactly, so the cart's phases can test for them.
  distanceTravelled = std::clamp(distanceTravelled, 0.0f, finishTravelled);
  transform().SetPosition(pathCreator->GetPointAtDistance(distanceTravelled, endOfPathInstruction));
  transform().SetRotation(pathCreator->GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
}

void PathFollowerCode::OnDestroy() {
  if (engine::BezierPath* path = listened_.get()) path->changed.RemoveListener(listener_);
}

void PathFollowerCode::OnPathChanged() {
  // Measures the distance again from where the object stands, so a reshaped track does not throw
  // it far along; the next Update clamps the result.
  distanceTravelled = pathCreator->GetClosestDistanceAlongPath(transform().position());
}

}  // namespace washday
