// Reading a day layout's records: types, narrowed doubles, the mesh child's pose,
// and the refusal of files that are not exactly 4096 records long.
#include "game/cleaning/day_layout.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/cleaning/layout_file.h"
#include "tests/game/leveldata/log_watch.h"

namespace washday::test {
namespace {

TEST(DayLayout, ReadsEachRecordAtItsSlot) {
  const glm::quat turn(0.5f, -0.5f, 0.5f, 0.5f);  // w, x, y, z
  LayoutFile file;
  file.Put(0, 3, {1.5f, -2.25f, 1e6f}).Put(4095, 63, {-7, 0.1f, 3}, turn, {0.25f, 2, 4});
  const auto layout = DayLayout::FromBytes(file.bytes(), "test");
  ASSERT_TRUE(layout);

  EXPECT_EQ(layout->Type(0), 3);
  EXPECT_EQ(layout->Type(1), DayLayout::EMPTY_TYPE);
  EXPECT_EQ(layout->At(0).position, glm::vec3(1.5f, -2.25f, 1e6f));
  const DayLayout::Record last = layout->At(4095);
  EXPECT_EQ(last.type, 63);
  EXPECT_EQ(last.position, glm::vec3(-7, 0.1f, 3));
  EXPECT_EQ(last.rotation.w, 0.5f);
  EXPECT_EQ(last.rotation.x, -0.5f);
  EXPECT_EQ(last.scale, glm::vec3(0.25f, 2, 4));
}

TEST(DayLayout, NarrowsDoublesToTheNearestFloat) {
  LayoutFile file;
  file.Put(0, 0, {0.1f, 0, 0});
  std::vector<unsigned char> bytes = file.bytes();
  const uint64_t bits = std::bit_cast<uint64_t>(0.1);  // the double, not the float written above
  for (size_t i = 0; i < 8; ++i) bytes[4 + i] = static_cast<unsigned char>(bits >> (8 * i));
  EXPECT_EQ(DayLayout::FromBytes(bytes, "test")->At(0).position.x, 0.1f);
}

TEST(DayLayout, RefusesEveryLengthButTheExactOne) {
  for (size_t length : {size_t{0}, DayLayout::FILE_SIZE - 1, DayLayout::FILE_SIZE + 84}) {
    LogWatch log;
    EXPECT_FALSE(DayLayout::FromBytes(std::vector<unsigned char>(length, 0), "resources/data7")) << length;
    ASSERT_EQ(log.errors.size(), 1u) << length;
    EXPECT_NE(log.errors.front().find("resources/data7"), std::string::npos);
    EXPECT_NE(log.errors.front().find(std::to_string(length) + " bytes"), std::string::npos);
  }
}

// Such records would put a patch nowhere (never washable, the day never done) or index
// arrays below zero; they become empty slots with one error line.
TEST(DayLayout, RecordsThatCannotBePlacedReadAsEmpty) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  LayoutFile file;
  file.Put(0, 3, {nan, 0, 0})
      .Put(1, 3, {0, 0, 0}, glm::quat(inf, 0, 0, 0))
      .Put(2, 3, {0, 0, 0}, glm::quat(1, 0, 0, 0), {1, -inf, 1})
      .Put(3, -7, {0, 0, 0})
      .Put(4, 2, {1, 2, 3});
  std::vector<unsigned char> bytes = file.bytes();
  const uint64_t tooBigForAFloat = std::bit_cast<uint64_t>(1e300);
  for (size_t i = 0; i < 8; ++i)
    bytes[5 * DayLayout::RECORD_SIZE + 4 + i] = static_cast<unsigned char>(tooBigForAFloat >> (8 * i));
  bytes[5 * DayLayout::RECORD_SIZE] = 1;  // kind 1 for the record holding it
  for (size_t i = 1; i < 4; ++i) bytes[5 * DayLayout::RECORD_SIZE + i] = 0;
  LogWatch log;
  const auto layout = DayLayout::FromBytes(bytes, "resources/data3");
  ASSERT_TRUE(layout);
  for (int slot : {0, 1, 2, 3, 5}) EXPECT_EQ(layout->Type(slot), DayLayout::EMPTY_TYPE) << slot;
  EXPECT_EQ(layout->Type(4), 2);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors.front().find("5 records"), std::string::npos) << log.errors.front();
}

TEST(DayLayout, NamesTheResourceOfARowWithoutLeadingZeros) {
  EXPECT_EQ(DayLayout::ResourceName(0), "resources/data0");
  EXPECT_EQ(DayLayout::ResourceName(39), "resources/data39");
}

}  // namespace
}  // namespace washday::test
