/*
 * Reads a range from scene JSON; a lone number becomes both bounds, so 2 gives {2, 2}.
 */
#include "engine/render/float_range.h"

namespace engine {

FloatRange FieldCodec<FloatRange>::Parse(const Json& j, const LoadLocation& where) {
  if (j.is_number()) return {j.get<float>(), j.get<float>()};
  const glm::vec2 bounds = FieldCodec<glm::vec2>::Parse(j, where);
  return {bounds.x, bounds.y};
}

}  // namespace engine
