/*
 * Reads a burst from a JSON object key by key: a key left out keeps the struct's default, and an
 * unknown one is reported as a failure.
 */
#include "engine/render/particle_burst.h"

namespace engine {

ParticleBurst FieldCodec<ParticleBurst>::Parse(const Json& j, const LoadLocation& where) {
  if (!j.is_object()) where.Fail("expected a burst like {\"time\": 0, \"count\": 10}");
  ParticleBurst burst;
  for (const auto& [key, value] : j.items()) {
    if (key == "time") burst.time = FieldCodec<float>::Parse(value, where);
    else if (key == "count") burst.count = FieldCodec<int>::Parse(value, where);
    else where.Fail("\"" + key + "\" is no burst key (time, count)");
  }
  return burst;
}

}  // namespace engine
