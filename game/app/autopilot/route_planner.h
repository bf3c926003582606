#pragma once
// Decides where the washer should walk next and turns the way into a finger drag:
// to drops and energy items lying near, to the nearest dirt it can wash, and to a
// dust box when the tank is full or no washable dirt is left.
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {
class World;
}

namespace washday {

class GameCode;

struct Drag {
  glm::vec2 anchor;  // where the finger rests, screen pixels from the bottom-left
  glm::vec2 offset;  // where it is dragged to, from the anchor
};

class RoutePlanner {
 public:
  // The drag that walks toward the current goal, or nothing to stand still.
  std::optional<Drag> NextDrag(engine::World& world, glm::ivec2 screenSize);

 private:
  std::optional<glm::vec3> Goal(engine::World& world, const GameCode& game, const glm::vec3& player);
  glm::vec2 Unstick(const glm::vec2& direction, const glm::vec3& player, float dt);

  bool pouring_ = false;  // heading for a dust box until the tank is empty
  glm::vec3 lastCheck_{0.0f};
  float checkTimer_ = 0.0f;  // seconds until the next "am I stuck" check
  float detour_ = 0.0f;      // seconds left of walking round an obstacle
  float detourSide_ = 1.0f;
};

}  // namespace washday
