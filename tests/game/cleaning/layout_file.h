#pragma once
// Builds a day layout in memory, as the shipped files are laid out (4096 records of
// 84 bytes, little-endian, doubles), and writes it where the game looks for it.
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "game/cleaning/day_layout.h"

namespace washday::test {

class LayoutFile {
 public:
  LayoutFile() : bytes_(DayLayout::FILE_SIZE, 0) {
    for (int slot = 0; slot < DayLayout::SLOT_COUNT; ++slot) PutInt(Offset(slot), DayLayout::EMPTY_TYPE);
  }

  LayoutFile& Put(int slot, int type, const glm::vec3& position,
                  const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                  const glm::vec3& scale = glm::vec3(1.0f)) {
    const size_t at = Offset(slot);
    PutInt(at, type);
    const double values[10] = {position.x, position.y, position.z, rotation.x, rotation.y,
                               rotation.z, rotation.w, scale.x,    scale.y,    scale.z};
    for (size_t i = 0; i < 10; ++i) PutBits(at + 4 + 8 * i, std::bit_cast<uint64_t>(values[i]), 8);
    return *this;
  }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

  // Writes the layout of a day row below an assets folder ("resources/data<row>").
  void WriteRow(const std::filesystem::path& assets, int row, size_t length = DayLayout::FILE_SIZE) const {
    const auto file = assets / DayLayout::ResourceName(row);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()),
              static_cast<std::streamsize>(std::min(length, bytes_.size())));
  }

 private:
  static size_t Offset(int slot) { return static_cast<size_t>(slot) * DayLayout::RECORD_SIZE; }
  void PutInt(size_t at, int32_t value) { PutBits(at, static_cast<uint32_t>(value), 4); }
  void PutBits(size_t at, uint64_t bits, size_t count) {
    for (size_t i = 0; i < count; ++i) bytes_[at + i] = static_cast<unsigned char>(bits >> (8 * i));
  }

  std::vector<unsigned char> bytes_;
};

}  // namespace washday::test
