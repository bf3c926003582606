// Energy items: placing the day's items at their put points, collecting one into
// the balance and the day's count, restarts of the same day, the tutorial step,
// the hidden markers and the editor's marker sphere.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/core/main_code.h"
#include "game/stations/energy_code.h"
#include "game/stations/energy_point_gizmo_code.h"
#include "tests/game/stations/station_world.h"

namespace washday::test {
namespace {

// SetUp writes the day table but leaves EnterPlay to each test, because the list, and in the
// tutorial tests the day number, must be in the table before play starts. The tests then catch
// items by moving the player's body, or call the day controller directly, and read the result from
// the balance, the saved flags and the items left in the world.
class EnergyTest : public StationWorld {
 protected:
  // The position in the list is the put point's number. The zeros stand at positions 0 and 2, so
  // those two points get an item and the other six stay empty.
  void SetUp() override { SetCell(data->DATA_DAYS_TABLE, 0, "PutEnergyList", "0,1,0,1,1,1,1,1"); }
  // Sorted so that the comparisons don't depend on the order in which the world returns its
  // objects.
  std::vector<int> PlacedPoints() const {
    std::vector<int> points;
    for (const EnergyCode* item : world.FindObjectsOfType<EnergyCode>()) points.push_back(item->put);
    std::sort(points.begin(), points.end());
    return points;
  }
  engine::Object& PutPoint(int point) { return *world.Find(EnergyCode::PutPointPath(point)); }
  // Walks the player's body next to the item of a put point and lets it fly in.
  void Collect(int point) {
    // Two units to the side is near enough for a catch, and the second that follows covers the
    // whole flight, so the item is already booked when this returns.
    PlayerBody().transform().SetPosition(PutPoint(point).transform().position() + glm::vec3(2.0f, 0, 0));
    Seconds(1.0f);
    // Moves the body well clear of the row of points, which starts at z = 0, so it can't catch
    // another item in later frames.
    PlayerBody().transform().SetPosition({0, 0, -30});
  }
};

TEST_F(EnergyTest, TheListPutsItemsOnlyWhereItSaysZero) {
  EnterPlay();
  EXPECT_EQ(PlacedPoints(), (std::vector<int>{0, 2}));
  for (const EnergyCode* item : world.FindObjectsOfType<EnergyCode>()) {
    EXPECT_EQ(item->transform().position(), PutPoint(item->put).transform().position());
    EXPECT_EQ(item->status, EnergyCode::STATUS_ACTIVE);
  }
}

TEST_F(EnergyTest, ACollectedItemCountsTwiceAndStaysCollectedAfterARestart) {
  EnterPlay();
  Collect(2);
  EXPECT_EQ(PlacedPoints(), (std::vector<int>{0}));
  EXPECT_EQ(main->data_energy[0], 1);
  EXPECT_EQ(main->data_get_energy[0], 1);
  EXPECT_EQ(main->data_put_energy[2], 1);
  EXPECT_EQ(store->GetInt("data_put_energy[2]"), 1);

  // Reloading the scene places the items afresh from the list, which still has a zero for point 2.
  // The saved flag must override it, and the counts must stay at 1 rather than restart or be added
  // again.
  world.scenes().LoadScene("game");
  Frames(2);
  EXPECT_EQ(PlacedPoints(), (std::vector<int>{0}));
  EXPECT_EQ(main->data_energy[0], 1);
  EXPECT_EQ(main->data_get_energy[0], 1);
}

TEST_F(EnergyTest, AnItemFliesToWhereTheBodyWasWhenItWasCaught) {
  EnterPlay();
  const glm::vec3 catchPoint = PutPoint(0).transform().position() + glm::vec3(0, 0, 2.4f);
  PlayerBody().transform().SetPosition(catchPoint);
  Frames(1);
  // Taking the front item relies on the one at point 0 being found first. The item at point 2 is
  // 20 units further along z and stays where it is.
  EnergyCode& item = *world.FindObjectsOfType<EnergyCode>().front();
  ASSERT_EQ(item.status, EnergyCode::STATUS_STICK);
  EXPECT_EQ(item.vecTargetPosition, catchPoint);
  EXPECT_EQ(main->data_energy[0], 0);  // booked on arrival
}

struct TutorialCase {
  const char* what;
  std::string day;
  int tutoAfter;
};

class EnergyTutorialTest : public EnergyTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(EnergyTutorialTest, CollectingDuringStepTwoOfDayOneMovesTheTutorialOn) {
  SetCell(data->DATA_DAYS_TABLE, 0, "Day", GetParam().day);
  // The fixture registers a scene for day 1 alone, so day 2 borrows it; the day number is then the
  // one difference between the two cases.
  scenes->builders["day2"] = scenes->builders["day1"];
  EnterPlay();
  main->data_tuto = 2;
  // Calls the collection directly, so no item has to be caught and the tutorial step is tested
  // apart from the flight.
  game->HitEnergy(EnergyCode::TYPE_ENERGY_YELLOW_BOLT, 5);
  EXPECT_EQ(main->data_tuto, GetParam().tutoAfter);
}

INSTANTIATE_TEST_SUITE_P(Days, EnergyTutorialTest,
                         ::testing::Values(TutorialCase{"day_one", "1", 3}, TutorialCase{"day_two", "2", 2}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(EnergyTest, ItemsHideThePutPointMarkersAndTheEditorSphereFollowsThePoint) {
  EnterPlay();
  Frames(1);
  // All eight markers must be hidden, including those of the six points that received no item.
  for (int point = 0; point < 8; ++point) EXPECT_FALSE(PutPoint(point).GetComponent<engine::MeshRenderer>()->enabled());
  engine::Object& point = PutPoint(3);
  const auto& gizmo = *point.GetComponent<EnergyPointGizmoCode>();
  const auto sphere = gizmo.OnDrawGizmos();
  ASSERT_TRUE(sphere);
  EXPECT_EQ(sphere->center, point.transform().position());
  EXPECT_EQ(sphere->radius, 0.5f);
  EXPECT_EQ(sphere->color, (engine::Color{1, 0, 0, 1}));
  point.SetActive(false);
  EXPECT_FALSE(gizmo.OnDrawGizmos());
}

}  // namespace
}  // namespace washday::test
