// The baker file's bytes: 4096 records of 60 bytes, little-endian, empty slots
// as type -1 and zeros, and only whole files read back.
#include "game/cleaning/baker_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace washday::test {
namespace {

// Starts at the last byte and shifts each earlier one in below it, so the first byte ends up
// lowest: 04 03 02 01 reads as 0x01020304. The size is at most 8, and the caller keeps offset +
// size within the buffer.
uint64_t BitsAt(const std::vector<unsigned char>& bytes, size_t offset, int size) {
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[offset + static_cast<size_t>(i)];
  return value;
}

// The type's four bytes all differ, so a swapped order shows. The quaternion is given w first: w
// 0.5, x -0.5, y 0.25, z -0.125.
PoseRecord Sample() { return {0x01020304, {1.5, -2.25, 3.0}, glm::dquat(0.5, -0.5, 0.25, -0.125)}; }

TEST(BakerFile, WritesExactlyTheSlotsWhateverItIsGiven) {
  for (size_t given : {size_t{0}, size_t{1}, BakerFile::kSlots, BakerFile::kSlots + 3}) {
    std::vector<PoseRecord> records(given, Sample());
    // 4096 slots of 60 bytes make 245760: a short list is padded to that size and the three
    // surplus records are dropped.
    EXPECT_EQ(BakerFile::Encode(records).size(), 245760u) << given << " records given";
  }
}

TEST(BakerFile, PutsEachFieldAtItsOffsetLittleEndian) {
  std::vector<PoseRecord> records(3);
  records[2] = Sample();
  const std::vector<unsigned char> bytes = BakerFile::Encode(records);
  const size_t at = 2 * 60;
  EXPECT_EQ(bytes[at], 0x04);
  EXPECT_EQ(bytes[at + 3], 0x01);
  struct Field {
    size_t offset;
    double value;
  };
  // Seven doubles follow the 4-byte type without padding, 4 + 7 * 8 = 60. The rotation lies as x,
  // y, z, w, so the 0.5 given first to the constructor comes last, at 52.
  for (const Field field : {Field{4, 1.5}, Field{12, -2.25}, Field{20, 3.0}, Field{28, -0.5}, Field{36, 0.25},
                            Field{44, -0.125}, Field{52, 0.5}}) {
    EXPECT_EQ(BitsAt(bytes, at + field.offset, 8), std::bit_cast<uint64_t>(field.value)) << "offset " << field.offset;
  }
}

TEST(BakerFile, EmptySlotsAreTypeMinusOneAndZeros) {
  const std::vector<unsigned char> bytes = BakerFile::Encode(std::vector<PoseRecord>(1, Sample()));
  // The first slot after the one given, and the last of the file.
  for (size_t slot : {size_t{1}, size_t{4095}}) {
    const size_t at = slot * 60;
    EXPECT_EQ(BitsAt(bytes, at, 4), 0xFFFFFFFFu);
    // The rotation's w at offset 52 is zero too, so an empty slot does not hold the identity
    // rotation.
    for (size_t i = 4; i < 60; ++i) ASSERT_EQ(bytes[at + i], 0) << "slot " << slot << " byte " << i;
  }
}

TEST(BakerFile, ReadsBackWhatItWrote) {
  // The 4094 slots left at their defaults must also compare equal, so an empty slot has to decode
  // to a default PoseRecord.
  std::vector<PoseRecord> records(BakerFile::kSlots);
  records[0] = Sample();
  // 1e-9 comes back equal only if all eight bytes of the double are kept; a trip through float
  // would change it.
  records[4095] = {63, {-7.0, 0.0, 1e-9}, glm::dquat(1.0, 0.0, 0.0, 0.0)};
  const auto decoded = BakerFile::Decode(BakerFile::Encode(records));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, records);
}

TEST(BakerFile, ReadsOnlyWholeFiles) {
  // Sixty bytes are one complete record and are still refused: only the full length counts, and
  // one byte either way fails.
  for (size_t length : {size_t{0}, size_t{60}, BakerFile::kBytes - 1, BakerFile::kBytes + 1}) {
    EXPECT_FALSE(BakerFile::Decode(std::vector<unsigned char>(length, 0))) << length << " bytes";
  }
}

TEST(BakerFile, NamesTheFileAfterTheDayIndex) {
  EXPECT_EQ(BakerFile::FileName(0), "data0.bytes");
  EXPECT_EQ(BakerFile::FileName(39), "data39.bytes");
}

}  // namespace
}  // namespace washday::test
