#pragma once
// Decides where the washer should walk next and turns the way into a finger drag:
// to the nearest dirt it can wash, to a dust box when the tank is full or nothing
// in reach is left, and to energy items lying on the day.
#include <glm/vec2.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {
class World;
}

namespace washday {

struct Drag {
  glm::vec2 anchor;  // where the finger rests, screen pixels from the bottom-left
  glm::vec2 offset;  // where it is dragged to, from the anchor
};

class RoutePlanner {
 public:
  // The drag that walks toward the current goal, or nothing to stand still.
  std::optional<Drag> NextDrag(engine::World& world, glm::ivec2 screenSize);
};

}  // namespace washday
