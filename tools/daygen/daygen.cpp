/*
 * Loads the catalogues and day descriptions from the assets folder, checks the days and writes one
 * scene file for each. What the checks find is gathered over all days and thrown as one message,
 * so a single run shows the whole list. Writing starts after that point, which is why a day that
 * fails its check leaves the scenes folder untouched.
 */
#include "tools/daygen/daygen.h"

#include <algorithm>
#include <regex>

#include "engine/platform/files.h"
#include "tools/daygen/clean_area_check.h"
#include "tools/daygen/description_error.h"
#include "tools/daygen/json_file.h"
#include "tools/daygen/json_member.h"
#include "tools/daygen/layout_check.h"

namespace daygen {
namespace {

std::filesystem::path DaysFolder(const std::filesystem::path& assets) { return assets / "days"; }

void ThrowIfAny(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string message = "the day descriptions have problems:";
  for (const std::string& problem : problems) message += "\n  " + problem;
  throw DescriptionError(message);
}

// The [x, z] of the root object "Player" of the game scene.
glm::dvec2 PlayerStart(const std::filesystem::path& gameScene) {
  const nlohmann::ordered_json scene = JsonFile::Read(gameScene);
  const JsonMember objects = JsonMember(scene, gameScene.filename().string())["objects"];
  for (const JsonMember& object : objects.Elements()) {
    // Has comes first because operator[] throws for an object without a name; the first match
    // wins.
    if (object.Has("name") && object["name"].json() == "Player") {
      const glm::dvec3 position = object["position"].Vec3();
      return {position.x, position.z};
    }
  }
  // Fail throws and is [[noreturn]], so this path needs no return value.
  objects.Fail("has no object named \"Player\"");
}

}  // namespace

Catalogues Daygen::LoadCatalogues(const std::filesystem::path& assets) {
  const std::filesystem::path days = DaysFolder(assets);
  return {PropCatalogue::Load(days / "props.json"), PlaceStyles::Load(days / "places.json"),
          StationPrefabs::Load(days / "stations.json", assets / "prefabs"),
          PlayerStart(assets / "scenes" / "game.json"),
          CleanAreaPlan::Load(days / "clean_areas.json", assets / "prefabs")};
}

std::vector<DayDescription> Daygen::LoadDays(const std::filesystem::path& assets) {
  // regex_match needs the whole name to fit: day12.json does, props.json and day12.json.bak do
  // not.
  static const std::regex kDayFile("day[0-9]+\\.json");
  std::vector<DayDescription> days;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of a
  // filesystem exception, and the test after the loop turns the code into a DescriptionError.
  for (const auto& entry : std::filesystem::directory_iterator(DaysFolder(assets), error)) {
    if (std::regex_match(entry.path().filename().string(), kDayFile))
      days.push_back(DayDescription::Load(entry.path()));
  }
  if (error) throw DescriptionError(DaysFolder(assets).string() + ": " + error.message());
  // Directory order is unspecified; comparing numbers puts day 10 after day 9, which sorting by
  // file name would not.
  std::sort(days.begin(), days.end(), [](const DayDescription& a, const DayDescription& b) { return a.day < b.day; });
  return days;
}

std::vector<std::string> Daygen::Generate(const std::filesystem::path& assets, const std::filesystem::path& scenes) {
  const Catalogues catalogues = LoadCatalogues(assets);
  const std::vector<DayDescription> days = LoadDays(assets);
  const LayoutCheck check(catalogues);
  const CleanAreaCheck areaCheck(catalogues);
  std::vector<std::string> problems = areaCheck.DaysMissing(days);
  for (const DayDescription& day : days) {
    std::vector<std::string> found = check.Problems(day);
    if (found.empty()) found = areaCheck.Problems(day);  // areas are checked against a sound place
    for (std::string& problem : found) problems.push_back(std::move(problem));
  }
  ThrowIfAny(problems);
  std::vector<std::string> written;
  for (const DayDescription& day : days) {
    const std::filesystem::path file = scenes / (DayScene::Name(day) + ".json");
    // Days go out in number order, so when a write fails, the scenes of earlier days have already
    // been written.
    const engine::WriteResult result = engine::WriteFileAtomic(file, DayScene::Text(day, catalogues));
    if (!result) throw DescriptionError(result.error);
    written.push_back(file.string());
  }
  return written;
}

}  // namespace daygen
