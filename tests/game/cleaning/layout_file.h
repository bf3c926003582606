#pragma once
// Builds a day layout in memory, encoded as the shipped files are, and writes it where
// the game looks for it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "game/cleaning/day_layout.h"
#include "game/cleaning/day_layout_file.h"

namespace washday::test {

class LayoutFile {
 public:
  LayoutFile() : records_(DayLayoutFile::kSlots) {}

  LayoutFile& Put(int slot, int type, const glm::vec3& position,
                  const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                  const glm::vec3& scale = glm::vec3(1.0f)) {
    records_[static_cast<size_t>(slot)] = {{type, glm::dvec3(position), glm::dquat(rotation)}, glm::dvec3(scale)};
    return *this;
  }
  std::vector<unsigned char> bytes() const { return DayLayoutFile::Encode(records_); }

  // Writes the layout of a day row below an assets folder ("resources/data<row>").
  void WriteRow(const std::filesystem::path& assets, int row, size_t length = DayLayout::FILE_SIZE) const {
    const auto file = assets / DayLayout::ResourceName(row);
    std::filesystem::create_directories(file.parent_path());
    const std::vector<unsigned char> encoded = bytes();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.data()),
              static_cast<std::streamsize>(std::min(length, encoded.size())));
  }

 private:
  std::vector<DayLayoutRecord> records_;
};

}  // namespace washday::test
