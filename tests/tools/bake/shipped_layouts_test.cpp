// The 40 shipped layouts: each exactly 344,064 bytes, holding its day's planned
// patches of its day's kinds on its day's ground; the first days' dirt within the
// washer's reach; and a re-bake giving the same bytes. To bake them all again:
//   cmake --build <build dir> --target bake_assets
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "game/cleaning/day_layout_file.h"
#include "tests/engine/platform/temp_folder.h"
#include "tools/bake/layout_baker.h"
#include "tools/daygen/daygen.h"
#include "tools/daygen/reachability.h"
#include "tools/levelgen/balance.h"

namespace bake::test {
namespace {

// Holds the baked layout files against the balance plan, the day descriptions and the clean-area
// placements. Plan() supplies the rows, ShippedBytes() reads the file of a row, and LivePatches()
// decodes it and drops the records without a patch, so the tests count and measure real dirt. The
// last test runs the baker itself on two rows and compares its output, written to a temporary
// folder, with the shipped bytes.
const std::filesystem::path kAssets = WASHDAY_ASSETS_DIR;
constexpr double kStartingReach = 2.0;  // the washer's range before any upgrade

// The function-local static loads the balance on the first call and keeps it until the program
// ends, so the tests share one plan and may hold references into it. If loading throws, the next
// call tries again.
const std::vector<DayDirt>& Plan() {
  static const std::vector<DayDirt> plan =
      DayDirtPlan::FromBalance(levelgen::Balance::Load(WASHDAY_SOURCE_DIR "/tools/levelgen/balance.json"));
  return plan;
}

std::optional<std::vector<unsigned char>> ShippedBytes(int row) {
  return engine::ReadBinaryFile(kAssets / "resources" / washday::DayLayoutFile::FileName(row));
}

// An unreadable file and one that does not decode both come back as an empty list. A loop over
// that list would pass without checking anything, so each caller also tests how many patches it
// got.
std::vector<washday::DayLayoutRecord> LivePatches(int row) {
  const auto bytes = ShippedBytes(row);
  if (!bytes) return {};
  auto records = washday::DayLayoutFile::Decode(*bytes);
  if (!records) return {};
  // Records without a patch would raise the count above the planned number and fail the lookup by
  // kind.
  std::erase_if(*records, [](const washday::DayLayoutRecord& record) { return record.patch.empty(); });
  return *records;
}

TEST(ShippedLayouts, EveryRowIsAWholeLayout) {
  for (const DayDirt& dirt : Plan()) {
    const auto bytes = ShippedBytes(dirt.row);
    ASSERT_TRUE(bytes) << washday::DayLayoutFile::FileName(dirt.row) << " is missing";
    // The size is one constant for all rows, however many patches a day has. This is an EXPECT, so
    // one wrong file does not hide the others, while a missing file stops the test because there
    // is no value to measure.
    EXPECT_EQ(bytes->size(), 344064u) << washday::DayLayoutFile::FileName(dirt.row);
  }
}

TEST(ShippedLayouts, EveryRowHoldsItsPlannedPatchesOfItsKindsOnItsGround) {
  for (const DayDirt& dirt : Plan()) {
    SCOPED_TRACE(washday::DayLayoutFile::FileName(dirt.row));
    const daygen::DayDescription day =
        daygen::DayDescription::Load(kAssets / "days" / ("day" + std::to_string(dirt.day) + ".json"));
    const std::vector<washday::DayLayoutRecord> patches = LivePatches(dirt.row);
    EXPECT_EQ(patches.size(), static_cast<size_t>(dirt.bushes));
    // Runs parallel to dirt.kinds: a patch of the kind at index 2 raises counts[2]. That shared
    // order is what allows the direct comparison with dirt.counts below.
    std::vector<int> counts(dirt.kinds.size(), 0);
    for (const washday::DayLayoutRecord& patch : patches) {
      const auto kind = std::find(dirt.kinds.begin(), dirt.kinds.end(), patch.patch.type);
      // Must come before the increment, since an unlisted kind would give an index one past the
      // end of counts.
      ASSERT_NE(kind, dirt.kinds.end()) << patch.patch.type;
      ++counts[static_cast<size_t>(kind - dirt.kinds.begin())];
      // The ground is centred on the origin, so a day 20 wide allows x from -10 to 10. The second
      // component of size is the depth along z.
      ASSERT_LE(std::abs(patch.patch.position.x), day.size.x * 0.5);
      ASSERT_LE(std::abs(patch.patch.position.z), day.size.y * 0.5);
      ASSERT_GT(patch.patch.position.y, -0.2) << "not sunk into the ground";
      ASSERT_LT(patch.patch.position.y, 3.0) << "on the ground or a prop, not up in the air";
      ASSERT_NEAR(glm::length(patch.patch.rotation), 1.0, 1e-6);
      ASSERT_GT(patch.meshScale.x, 0.0);
    }
    // Catches a right total with a wrong mix: 20 and 20 add up to 40 just as a planned 30 and 10
    // do.
    EXPECT_EQ(counts, dirt.counts) << "each kind in its planned share";
  }
}

TEST(ShippedLayouts, TheFirstDaysDirtLiesLowAndWithinTheStartingWashersReach) {
  const daygen::Catalogues catalogues = daygen::Daygen::LoadCatalogues(kAssets);
  // Row numbers index straight into Plan() here, so the first five entries must be rows 0 to 4 in
  // order. Otherwise the patches of one day would be tested on the ground of another.
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(washday::DayLayoutFile::FileName(row));
    const daygen::DayDescription day = daygen::DayDescription::Load(
        kAssets / "days" / ("day" + std::to_string(Plan()[static_cast<size_t>(row)].day) + ".json"));
    const daygen::Reachability walk(day, catalogues.props, *catalogues.places.Find(day.place), catalogues.start);
    std::vector<double> heights;
    for (const washday::DayLayoutRecord& patch : LivePatches(row)) {
      const glm::dvec3& p = patch.patch.position;
      heights.push_back(p.y);
      // Asks for 1.5 rather than the full 2.0, which leaves half a unit of slack between a patch
      // and the limit of the washer.
      EXPECT_TRUE(walk.Reaches({p.x, p.z}, kStartingReach - 0.5)) << "patch at " << p.x << ", " << p.z;
    }
    // Both the median lookup and back() need at least one element, and a missing file gives none.
    ASSERT_FALSE(heights.empty());
    std::sort(heights.begin(), heights.end());
    // Looks at the sorted middle: with 40 patches this is index 20, so at least 21 of them must
    // lie below 0.3.
    EXPECT_LT(heights[heights.size() / 2], 0.3) << "most patches lie on the ground";
    EXPECT_LT(heights.back(), 1.5);
  }
}

// The radius of the sphere a clean-area prefab watches.
double WatchedRadius(const std::string& prefab) {
  const auto text = engine::ReadTextFile(kAssets / "prefabs" / (prefab + ".json"));
  // Zero stands for a missing prefab as well as for one without the component. The caller asserts
  // a radius above 0, so both fail by name.
  if (!text) return 0.0;
  const nlohmann::json prefabJson = nlohmann::json::parse(*text);
  for (const nlohmann::json& component : prefabJson["components"]) {
    if (component["type"] == "DetectCleanAreaCode") return component["_radius"].get<double>();
  }
  return 0.0;
}

// An area over bare ground would be clean from the start: each must watch dirt of its
// day, also after a re-bake moves the patches.
TEST(ShippedLayouts, EveryCleanAreaWatchesDirtOfItsDay) {
  constexpr int kFewestPatches = 4;
  const daygen::Catalogues catalogues = daygen::Daygen::LoadCatalogues(kAssets);
  int areas = 0;
  for (const DayDirt& dirt : Plan()) {
    for (const daygen::CleanAreaPlacement& area : catalogues.cleanAreas.For(dirt.day)) {
      const double radius = WatchedRadius(catalogues.cleanAreas.Find(area.kind)->prefab);
      ASSERT_GT(radius, 0.0) << area.kind;
      int inside = 0;
      for (const washday::DayLayoutRecord& patch : LivePatches(dirt.row)) {
        // The centre is placed at height 0, so the height of a patch counts towards its distance.
        // With radius 1, a patch 0.8 away on the ground and 0.7 up gives 0.64 + 0.49 = 1.13 and is
        // outside.
        const glm::dvec3 offset = patch.patch.position - glm::dvec3(area.at.x, 0.0, area.at.y);
        inside += glm::dot(offset, offset) < radius * radius ? 1 : 0;
      }
      EXPECT_GE(inside, kFewestPatches) << area.where << " on day " << dirt.day;
      ++areas;
    }
  }
  // Without this the test would pass when no planned day has an area at all.
  EXPECT_GT(areas, 0) << "no clean area in any day";
}

TEST(ShippedLayouts, ABakeOfTheSameSceneGivesTheSameBytes) {
  // Declared before the baker, so the folders outlive the object that was given the path of one of
  // them.
  engine::test::TempFolder out, work;
  const LayoutBaker baker(kAssets, work.path());
  for (int row : {0, 4}) {
    baker.BakeRow(Plan()[static_cast<size_t>(row)], out.path());
    const auto rebaked = engine::ReadBinaryFile(out / washday::DayLayoutFile::FileName(row));
    ASSERT_TRUE(rebaked);
    // Comparing inside EXPECT_TRUE keeps gtest from printing the contents of two large byte
    // vectors when they differ.
    EXPECT_TRUE(*rebaked == *ShippedBytes(row)) << washday::DayLayoutFile::FileName(row) << " differs from its re-bake";
  }
}

}  // namespace
}  // namespace bake::test
