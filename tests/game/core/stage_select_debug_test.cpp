/*
 * Opens the day selector over a template button loaded from a prefab that the fixture writes to
 * its own folder, then checks the grid it lays out and what a click on a day changes. The scene
 * builder wires the window, the template and the materials into the selector before any component
 * wakes. The click is followed through the main object's fields, the store and the pending scene
 * request.
 */
#include "game/core/stage_select_debug.h"

#include <fstream>

#include "engine/data/asset_cache.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/random_material_code.h"
#include "tests/game/core/day_world.h"

namespace washday::test {
namespace {

using InGame::StageSelectDebug;

constexpr const char* kButtonPrefab = R"({"name": "DayButton", "components": [
  {"type": "UiRect", "sizeDelta": [160, 120]}, {"type": "UiImage"}, {"type": "Button"}],
  "children": [{"name": "Label", "components": [{"type": "UiRect"}, {"type": "UiText", "text": "?"}]}]})";

// A scene with the selector, its window and the template button in the window's grid,
// over an assets folder that holds the template's prefab.
class DaySelector : public DayWorld {
 protected:
  DaySelector() {
    engine::RegisterUiComponents();
    // The stream does not create folders, so this comes first; the unnamed stream closes at the
    // end of its statement, leaving a complete file for the cache to read.
    std::filesystem::create_directories(folder / "assets/prefabs");
    std::ofstream(folder / "assets/prefabs/DayButton.json") << kButtonPrefab;
    engine::AssetCache::Instance().SetRoot(folder / "assets");
    scenes->builders["debug"] = [](engine::World& w) {
      // Holds back waking until EndAwakeBatch; otherwise the selector could wake before its fields
      // are assigned.
      const size_t batch = w.BeginAwakeBatch();
      engine::Object& window = w.CreateObject("WindowStageSelect");
      engine::Object& grid = w.CreateObject("Days", &window);
      engine::Object& base = engine::InstantiatePrefab("DayButton", &grid);
      // The origin of the grid: day 1 is expected exactly here and the other days are offset from
      // it.
      base.GetComponent<engine::UiRect>()->anchoredPosition = {-360.0f, 600.0f};
      engine::Object& selectorObject = w.CreateObject("StageSelectDebug");
      auto& colours = selectorObject.AddComponent<RandomMaterialCode>();
      for (int i = 0; i < 3; ++i) colours._materials.push_back(std::make_shared<engine::Material>());
      auto& selector = selectorObject.AddComponent<StageSelectDebug>();
      selector._windowBody = window;
      selector._buttonBase = base;
      selector._buttonPrefab = {"DayButton"};
      selector._randomMaterial = colours;
      w.EndAwakeBatch(batch);
    };
    world.scenes().LoadScene("debug");
    Frames(1);
    selector = world.FindObjectOfType<StageSelectDebug>(true);
  }
  // The cache is shared by the process and its root is this test's folder, so it is emptied before
  // other tests use it.
  ~DaySelector() override { engine::AssetCache::Instance().Clear(); }

  engine::Object* DayButton(int day) const {
    return world.Find("WindowStageSelect/Days/DayButton" + std::to_string(day));
  }

  StageSelectDebug* selector = nullptr;
};

TEST_F(DaySelector, MakesFortyLabelledButtonsInAGridAndHidesTheTemplateAndTheWindow) {
  engine::Object* window = selector->_windowBody.get();
  EXPECT_FALSE(window->activeSelf());
  selector->ShowWindow();
  EXPECT_FALSE(selector->_buttonBase->activeSelf());
  ASSERT_EQ(window->FindChild("Days")->childCount(), 41u) << "the template and 40 day buttons";
  for (int day : {1, 5, 6, 40}) {
    ASSERT_NE(DayButton(day), nullptr) << day;
    EXPECT_EQ(DayButton(day)->FindChild("Label")->GetComponent<engine::UiText>()->text, std::to_string(day));
  }
  // Five days to a row, 180 apart across and 140 down. Day 6 has index 5, so column 0 of row 1.
  // Day 40 has index 39 = 7 × 5 + 4, so column 4 of row 7, at (360, -380).
  const auto at = [this](int day) { return DayButton(day)->GetComponent<engine::UiRect>()->anchoredPosition; };
  EXPECT_EQ(at(1), glm::vec2(-360.0f, 600.0f));
  EXPECT_EQ(at(5), glm::vec2(-360.0f + 4 * 180.0f, 600.0f));
  EXPECT_EQ(at(6), glm::vec2(-360.0f, 600.0f - 140.0f));
  EXPECT_EQ(at(40), glm::vec2(-360.0f + 4 * 180.0f, 600.0f - 7 * 140.0f));
  selector->HideWindow();
  EXPECT_FALSE(window->activeSelf());
}

TEST_F(DaySelector, DayFortyStartsTheLastRowAfreshWithNewColours) {
  // The values start away from the expected ones: day 40 becomes index 39, counted from zero, the
  // 50 must drop to 0 and the lap count must stay.
  main->data_day_index = 3;
  main->data_lap_count = 1;
  main->data_sticked = 50;
  // A recognisable saved order. The test asks only that the text has changed after the click, not
  // which order took its place.
  store->SetString(RandomMaterialCode::SavePrefsKey, R"({"Order": [9, 9, 9]})");
  selector->ShowWindow();
  DayButton(40)->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(main->data_day_index, 39);
  EXPECT_EQ(main->data_lap_count, 1);
  EXPECT_EQ(main->data_sticked, 0);
  EXPECT_EQ(store->GetInt("data_day_index"), 39);
  EXPECT_NE(store->GetString(RandomMaterialCode::SavePrefsKey), R"({"Order": [9, 9, 9]})");
  // No frame runs after the click, so the request is still waiting and can be seen here.
  EXPECT_TRUE(world.scenes().HasPendingRequests()) << "\"game\" is loaded again";
}

}  // namespace
}  // namespace washday::test
