#pragma once
// Moves and scales objects over a duration on scaled time: whole vectors or one
// axis, world or local, with an ease, a delay and a completion callback. One
// Tweens lives beside the world (create it after the world, destroy it before);
// it advances every tween at the start of each frame, so a tween started in one
// frame first moves in the next.
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace engine {

class Tweens : public System {
 public:
  // Adds itself to the world's systems and becomes the current Tweens.
  explicit Tweens(World& world);
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  ~Tweens() override;
  // The Tweens in use, or nullptr when there is none.
  static Tweens* Current();

  // The world position, whole or one axis (the other axes are left to whoever moves them).
  Tween Move(Transform& transform, const glm::vec3& to, float seconds);
  Tween MoveX(Transform& transform, float to, float seconds);
  Tween MoveY(Transform& transform, float to, float seconds);
  Tween MoveZ(Transform& transform, float to, float seconds);
  // The local position, whole or one axis.
  Tween LocalMove(Transform& transform, const glm::vec3& to, float seconds);
  Tween LocalMoveX(Transform& transform, float to, float seconds);
  Tween LocalMoveY(Transform& transform, float to, float seconds);
  Tween LocalMoveZ(Transform& transform, float to, float seconds);
  // The local scale, whole or one axis.
  Tween Scale(Transform& transform, const glm::vec3& to, float seconds);
  Tween ScaleX(Transform& transform, float to, float seconds);
  Tween ScaleY(Transform& transform, float to, float seconds);
  Tween ScaleZ(Transform& transform, float to, float seconds);

  // Kills every tween of an object (see Tween::Kill); returns how many there were.
  int Kill(Object& target, bool complete = false);
  // Tweens waiting or moving.
  size_t activeCount() const;

  void BeginFrame(World& world) override;

 private:
  friend class Tween;
  enum class Property { Position, LocalPosition, LocalScale };
  struct Running {
    uint64_t id = 0;
    ObjectRef target;
    Property property = Property::Position;
    glm::bvec3 axes{true};
    glm::vec3 from{0.0f}, to{0.0f};
    float seconds = 0.0f, elapsed = 0.0f, delay = 0.0f;
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;
    bool started = false, dead = false;
  };

  Tween Start(Transform& transform, Property property, glm::bvec3 axes, const glm::vec3& to, float seconds);
  Tween StartAxis(Transform& transform, Property property, int axis, float to, float seconds);
  // The live tween of an id in the current Tweens, or nullptr.
  static Running* FindCurrent(uint64_t id);
  // Moves a tween on by dt; true when it has reached its end.
  static bool Step(Running& tween, float dt);
  // Sets the target's value at a progress (0..1), reading the start value on the first write.
  static void Write(Running& tween, float progress);
  // Ends a tween: completed (at its end value, with its callback) or where it stands.
  static void End(Running& tween, bool complete);

  World& world_;
  std::vector<Running> tweens_;  // in start order
};

}  // namespace engine
