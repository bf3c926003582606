#include "engine/platform/random.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

std::optional<std::mt19937>& RunSeeds() {
  static std::optional<std::mt19937> seeds;
  return seeds;
}

uint32_t NextSeed() {
  if (RunSeeds()) return (*RunSeeds())();
  return std::random_device{}();
}

}  // namespace

Random::Random() : engine_(NextSeed()) {}

void Random::SeedAll(uint32_t seed) { RunSeeds().emplace(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Draws from the largest multiple of span below 2^32, so every value is equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

// lerp meets both ends exactly and never overshoots them.
float Random::Range(float min, float max) { return std::lerp(min, max, Value01()); }

float Random::Value01() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
  constexpr float kTop = static_cast<float>((1u << 24) - 1);
  return static_cast<float>(engine_() >> 8) / kTop;
}

}  // namespace engine
