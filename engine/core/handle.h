#pragma once
// Generational ids: a handle to an object or component that reads as empty once
// its target has been destroyed, instead of dangling.
#include <compare>
#include <cstdint>

namespace engine {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never a live generation: the null id
  explicit operator bool() const { return generation != 0; }
  auto operator<=>(const ObjectId&) const = default;
};

struct ComponentId {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  auto operator<=>(const ComponentId&) const = default;
};

// The generation a slot takes when it is reused; never 0.
inline uint32_t NextGeneration(uint32_t generation) { return generation + 1 == 0 ? 1 : generation + 1; }

}  // namespace engine
