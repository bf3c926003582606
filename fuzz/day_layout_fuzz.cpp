// A day layout of any content: what the game reads of it must be placeable.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/quiet_log.h"
#include "game/cleaning/day_layout.h"

using washday::DayLayout;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  washday::fuzz::QuietLog();
  return 0;
}

namespace {

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Short inputs are repeated to the layout's length, so the fuzzer reaches the records.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  if (size > 0 && size < DayLayout::FILE_SIZE && data[0] % 2 == 0) {
    bytes.resize(DayLayout::FILE_SIZE);
    for (size_t i = size; i < bytes.size(); ++i) bytes[i] = data[i % size];
  }
  const auto layout = DayLayout::FromBytes(std::move(bytes), "fuzz");
  if (layout) {
    for (int slot = 0; slot < DayLayout::SLOT_COUNT; ++slot) {
      if (layout->Type(slot) == DayLayout::EMPTY_TYPE) continue;
      const DayLayout::Record record = layout->At(slot);
      const glm::quat& q = record.rotation;
      if (record.type < 0 || !Finite(record.position) || !Finite(record.scale) ||
          !(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z)))
        std::abort();
    }
  }
  washday::fuzz::ForgetLogged();
  return 0;
}
