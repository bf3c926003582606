#pragma once
// The shipped day layout "data" + row: 4096 records of 84 bytes, no header,
// little-endian. A record begins like a baker record (type, root position, and
// here the world rotation of the patch's "mesh" child) and adds the mesh's local
// scale; empty slots are type -1 and zeros.
#include <cstddef>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/cleaning/pose_record.h"

namespace bake {

struct LayoutRecord {
  washday::PoseRecord patch;  // type, root position, mesh rotation
  glm::dvec3 meshScale{0.0};
  bool operator==(const LayoutRecord&) const = default;
};

class LayoutFile {
 public:
  static constexpr size_t kSlots = 4096;
  static constexpr size_t kRecordSize = 84;
  static constexpr size_t kBytes = kSlots * kRecordSize;  // 344,064

  // "data" + row, the resource name the game looks the layout up by.
  static std::string FileName(int row);

  // Exactly kSlots records; slots past the end of records are written empty.
  static std::vector<unsigned char> Encode(std::span<const LayoutRecord> records);
  // The records of a file of exactly kBytes; nothing for any other length.
  static std::optional<std::vector<LayoutRecord>> Decode(std::span<const unsigned char> bytes);
};

}  // namespace bake
