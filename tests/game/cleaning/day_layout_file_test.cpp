// The shipped layout's bytes: 4096 records of 84 bytes that begin like a baker
// record and end with the mesh's scale, and only whole files read back.
#include "game/cleaning/day_layout_file.h"

#include <gtest/gtest.h>

#include <bit>

namespace washday::test {
namespace {

// Builds the value from the highest byte down, so it reads little-endian doubles whatever the byte
// order of the machine. Eight bytes must remain from the offset on, as nothing here checks the
// length.
double DoubleAt(const std::vector<unsigned char>& bytes, size_t offset) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[offset + static_cast<size_t>(i)];
  return std::bit_cast<double>(bits);
}

// The quaternion takes w first, so -0.5 is its y. Finding it at offset 36, second of the four,
// shows that the file stores x first and w last.
DayLayoutRecord Sample() { return {{9, {1.0, 2.0, 3.0}, glm::dquat(0.5, 0.5, -0.5, 0.5)}, {0.6, 0.7, 0.8}}; }

TEST(DayLayoutFile, IsExactly344064BytesWithEachFieldAtItsOffset) {
  std::vector<DayLayoutRecord> records(2);
  records[1] = Sample();
  const std::vector<unsigned char> bytes = DayLayoutFile::Encode(records);
  // 4096 records of 84 bytes, a 4-byte type and ten doubles each; Encode fills up the slots beyond
  // the two given.
  ASSERT_EQ(bytes.size(), 344064u);
  const size_t at = 84;
  EXPECT_EQ(bytes[at], 9);
  struct Field {
    size_t offset;
    double value;
  };
  for (const Field field : {Field{4, 1.0}, Field{12, 2.0}, Field{20, 3.0}, Field{28, 0.5}, Field{36, -0.5},
                            Field{44, 0.5}, Field{52, 0.5}, Field{60, 0.6}, Field{68, 0.7}, Field{76, 0.8}}) {
    EXPECT_EQ(DoubleAt(bytes, at + field.offset), field.value) << "offset " << field.offset;
  }
}

TEST(DayLayoutFile, EmptySlotsAreTypeMinusOneAndZeros) {
  const std::vector<unsigned char> bytes = DayLayoutFile::Encode(std::vector<DayLayoutRecord>(1, Sample()));
  // Slot 1 is the first that Encode has to fill in and 4095 the last.
  for (size_t slot : {size_t{1}, size_t{4095}}) {
    const size_t at = slot * 84;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(bytes[at + i], 0xFF);
    for (size_t i = 4; i < 84; ++i) ASSERT_EQ(bytes[at + i], 0) << "slot " << slot << " byte " << i;
  }
}

TEST(DayLayoutFile, ReadsBackWhatItWroteAndOnlyWholeFiles) {
  std::vector<DayLayoutRecord> records(DayLayoutFile::kSlots);
  records[7] = Sample();
  const auto decoded = DayLayoutFile::Decode(DayLayoutFile::Encode(records));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, records);
  // A file one record short still divides evenly by 84, so divisibility alone must not be enough.
  for (size_t length : {size_t{0}, DayLayoutFile::kBytes - 84, DayLayoutFile::kBytes + 1}) {
    EXPECT_FALSE(DayLayoutFile::Decode(std::vector<unsigned char>(length, 0))) << length;
  }
}

}  // namespace
}  // namespace washday::test
