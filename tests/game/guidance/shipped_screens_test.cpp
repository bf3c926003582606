// What the shipped scenes show: the lap scene's pictures for every lap it is shown
// after, money flying to the money counter, and the day's progress on the gauge.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/data/asset_cache.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/guidance/clean_progress_gauge.h"
#include "game/leveldata/data_code.h"
#include "game/player/look_at_smooth_xz_code.h"
#include "tests/game/guidance/shipped_game.h"

namespace washday::test {
namespace {

// An element's box on the screen, in pixels.
struct ScreenBox {
  glm::vec2 min, max;
  // Strict comparison, so boxes that only share an edge do not overlap: 0 to 10 and 10 to 20 stand
  // apart.
  bool Overlaps(const ScreenBox& o) const {
    return glm::all(glm::lessThan(min, o.max)) && glm::all(glm::lessThan(o.min, max));
  }
  // Edges count as inside. A box whose min and max are the same point turns this into a test for
  // that point, as the day banner test does.
  bool Contains(const ScreenBox& o) const {
    return glm::all(glm::lessThanEqual(min, o.min)) && glm::all(glm::lessThanEqual(o.max, max));
  }
};

// Adds screen geometry to the booted app. Positions come from the latest layout, so a test lets
// frames run after opening a window or showing a banner before it compares boxes.
class ShippedScreens : public ShippedGame {
 protected:
  ScreenBox Box(const std::string& path) {
    engine::Object* element = world().Find(path);
    EXPECT_NE(element, nullptr) << path;
    // The failure is already recorded, and an empty box lets the test go on to the other elements.
    if (!element) return {};
    const auto corners = element->GetComponent<engine::UiRect>()->ScreenCorners();
    ScreenBox box{corners[0], corners[0]};
    // Taking the extremes of all corners gives an upright box whatever their order, even for a
    // turned element.
    for (const glm::vec2& corner : corners) {
      box.min = glm::min(box.min, corner);
      box.max = glm::max(box.max, corner);
    }
    return box;
  }
  // No two of the elements overlap on the screen.
  void ExpectApart(const std::vector<std::string>& paths) {
    for (size_t a = 0; a < paths.size(); ++a) {
      // Starting after a compares each pair once and never an element with itself.
      for (size_t b = a + 1; b < paths.size(); ++b) {
        EXPECT_FALSE(Box(paths[a]).Overlaps(Box(paths[b]))) << paths[a] << " overlaps " << paths[b];
      }
    }
  }
  // Runs until the pop-up animations have settled.
  void Settle() { Frames(45); }
  // Plays a banner's showing state through its animator until it stands at full size.
  void ShowBanner(const char* path, const char* state) {
    engine::Object& banner = *world().Find(path);
    banner.GetComponent<engine::Animator>()->Play(state);
    // These frames let the state take hold first, so a full scale left from before it is less
    // likely to pass for the end of the animation. After that the banner has 45 frames, 1.5 s, to
    // arrive.
    Frames(2);
    EXPECT_TRUE(FramesUntil([&] { return std::abs(banner.transform().localScale().x - 1.0f) < 0.01f; }, 45))
        << path << " shows";
  }
  // The reference points into the image component and ends with its scene, so a caller that loads
  // another scene has to copy the name first. The element must be shown, or Find gives null.
  const engine::AssetRef& Sprite(const char* path) {
    return world().Find(path)->GetComponent<engine::UiImage>()->sprite;
  }
  // Whether a screen point lies on a shown element.
  bool On(const char* path, glm::vec2 point) {
    const engine::UiRect& rect = *world().Find(path)->GetComponent<engine::UiRect>();
    const glm::vec2 centre = rect.ScreenCenter();
    // Corners 0 and 2 lie opposite each other, so half their distance is the reach from the centre
    // on each axis. This holds for elements that are not turned.
    const glm::vec2 half = glm::abs(rect.ScreenCorners()[2] - rect.ScreenCorners()[0]) * 0.5f;
    return glm::all(glm::lessThanEqual(glm::abs(point - centre), half));
  }
};

TEST_F(ShippedScreens, LapSceneShowsARealPictureOfEachLapAndTheNext) {
  ASSERT_TRUE(Boot());
  std::vector<std::string> rewards, nexts;
  for (int lap = 1; lap <= 5; ++lap) {
    SCOPED_TRACE(lap);
    // Set before the scene loads, because the pictures are chosen by the lap count.
    main().data_lap_count = lap;
    world().scenes().LoadScene("lapClear");
    Frames(2);
    for (const char* image : {"Canvas/Reward", "Canvas/NextCard/NextReward"}) {
      ASSERT_TRUE(Sprite(image)) << image << " has no picture";
      // A sprite name alone is not enough: the asset it names must also be readable.
      EXPECT_TRUE(engine::AssetCache::Instance().ReadBytes(Sprite(image).name)) << Sprite(image).name;
    }
    rewards.push_back(Sprite("Canvas/Reward").name);
    nexts.push_back(Sprite("Canvas/NextCard/NextReward").name);
  }
  // Each lap is compared with the one before: nexts[0], promised after lap 1, must equal
  // rewards[1], given for lap 2. The last promise has no partner and is not compared. Only
  // neighbouring laps must differ.
  for (size_t lap = 1; lap < rewards.size(); ++lap) {
    EXPECT_EQ(nexts[lap - 1], rewards[lap]) << "the next bonus shown is the one the next lap gives";
    EXPECT_NE(rewards[lap - 1], rewards[lap]) << "every lap has its own picture";
  }
}

TEST_F(ShippedScreens, MoneyFliesToTheMoneyCounter) {
  ASSERT_TRUE(Boot());
  Frames(2);
  const auto* camera = game->mainCamera.get();
  const glm::vec3 target = world().Find("WorldMoneyTarget")->transform().position();
  // The target is a point in the world while the counter is on the canvas, so they can be compared
  // only after projecting the point through the game camera.
  const glm::vec2 onScreen = camera->WorldToScreenPoint(target);
  EXPECT_TRUE(On("Canvas/MoneyBase", onScreen)) << onScreen.x << ", " << onScreen.y;
  EXPECT_FALSE(On("Canvas/EnergyBase", onScreen));
}

TEST_F(ShippedScreens, GaugeShowsTheCleanShareTowardTheDirtMission) {
  ASSERT_TRUE(Boot());
  const int target = main().dataCode->getDataDays_MissionBushPercent(main().data_day_index);
  // Integer division can leave the share a little under 25 percent, so the expected values are
  // worked out from the share the game reports.
  main().data_sticked = game->total_bush_count / 4;
  Frames(1);
  const float share = game->CheckFinishPercent();
  // The fill is the share of the target, not of the whole day: 25 percent toward a target of 50
  // fills half. This plain quotient holds only up to the target, where the gauge stops at 1.
  EXPECT_FLOAT_EQ(world().Find("Canvas/Progress/Fill")->GetComponent<engine::UiImage>()->fillAmount,
                  share / static_cast<float>(target));
  EXPECT_EQ(world().Find("Canvas/Progress/Label")->GetComponent<engine::UiText>()->text,
            CleanProgressGauge::Caption(share, target));
}

TEST_F(ShippedScreens, DayOneOpensWithTheFirstHintAndTheArrowOnWashableDirt) {
  ASSERT_TRUE(Boot());
  Frames(2);
  EXPECT_TRUE(Shown("Canvas/TutoCaption0"));
  EXPECT_TRUE(Shown("Player/Myself/Arrow/Arrow3D"));
  const glm::vec3 mark = world().Find("Tuto/Tuto0")->transform().position();
  bool onDirt = false;
  // One active patch at exactly the mark's position is enough. A washed patch at the same place
  // would not count.
  for (int slot = 0; slot < DirtField::SLOT_MAX; ++slot) {
    onDirt |= game->bushs.bush_status[static_cast<size_t>(slot)] == DirtField::STATUS_BUSH_ACTIVE &&
              game->bushs.PositionOf(slot) == mark;
  }
  EXPECT_TRUE(onDirt) << "the first mark stands on a patch the washer can wash";

  main().data_tuto = 1;
  // Writing the step alone is not relied on to move the hints; this call applies it, and the
  // frames let the scene follow.
  game->UpdateTuto();
  Frames(2);
  EXPECT_FALSE(Shown("Canvas/TutoCaption0"));
  EXPECT_TRUE(Shown("Canvas/TutoCaption1"));
  EXPECT_EQ(world().Find("Tuto/Tuto1")->transform().position(), world().Find("DustBox0")->transform().position())
      << "the second mark stands on the dust box";
}

TEST_F(ShippedScreens, TheArrowStandsClearOfTheWasherWhenItPointsAwayFromTheCamera) {
  ASSERT_TRUE(Boot());
  Frames(2);
  engine::Object& arrow = *world().Find("Player/Myself/Arrow");
  // Switched off so that it does not turn the arrow back toward its target in place of the angle
  // set below.
  arrow.GetComponent<LookAtSmoothXZCode>()->active = false;
  // Straight up the screen: the way the washer's body would hide it.
  const engine::Camera& camera = *game->mainCamera;
  const glm::vec3 forward = camera.transform().forward();
  // The heading is taken from x and z alone, so the arrow stays level although the camera looks
  // down. A forward of (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
  arrow.transform().SetEulerAngles({0.0f, glm::degrees(std::atan2(forward.x, forward.z)), 0.0f});
  float top = 0.0f;  // the highest point of the washer's body
  for (const auto* renderer :
       world().Find("Player/Myself/MyselfInner")->GetComponentsInChildren<engine::MeshRenderer>()) {
    top = std::max(top, renderer->bounds().max.y);
  }
  const glm::vec3 feet = world().Find("Player/Myself")->transform().position();
  // The top of the body is projected right above the feet, which gives the screen height the arrow
  // has to clear.
  const float headOnScreen = camera.WorldToScreenPoint({feet.x, top, feet.z}).y;
  // Both parts are checked by their own positions, since the head could clear the washer while the
  // shaft stays behind it.
  for (const char* part : {"Shaft", "Head"}) {
    const glm::vec3 at = world().Find(std::string("Player/Myself/Arrow/Arrow3D/") + part)->transform().position();
    EXPECT_GT(camera.WorldToScreenPoint(at).y, headOnScreen) << part << " is hidden behind the washer";
  }
}

TEST_F(ShippedScreens, TheCountersBannersAndButtonsAtTheTopStayApart) {
  ASSERT_TRUE(Boot());
  // The banners are brought to full size first, as they take up less room while they grow.
  ShowBanner("Canvas/FullBase", "STATE_IN");
  ShowBanner("Canvas/EnergyGetBase", "STATE_IN");
  ExpectApart({"Canvas/MoneyBase", "Canvas/DayPanel", "Canvas/EnergyBase", "Canvas/Progress", "Canvas/ButtonConfig",
               "Canvas/FullBase", "Canvas/EnergyGetBase"});
}

TEST_F(ShippedScreens, TheDayBannerLeavesThePlayerInSight) {
  ASSERT_TRUE(Boot());
  ShowBanner("Canvas/DayCompleteBase/prefabDayComplete", "STATE_SHOW");
  const ScreenBox banner = Box("Canvas/DayCompleteBase/prefabDayComplete/Complete");
  // Three heights stand in for the whole figure, each projected to the screen and tested as a box
  // of no size.
  for (const float height : {0.0f, 1.0f, 2.0f}) {  // feet, body and head
    const glm::vec3 at = world().Find("Player/Myself")->transform().position() + glm::vec3(0.0f, height, 0.0f);
    const glm::vec2 point = game->mainCamera->WorldToScreenPoint(at);
    EXPECT_FALSE(banner.Contains({point, point})) << "the banner covers the player " << height << " up";
  }
}

TEST_F(ShippedScreens, TheBonusWindowsButtonsStayApartInsideIt) {
  ASSERT_TRUE(Boot());
  game->PushedButtonNextDay();
  // The window pops up, so its boxes are measured only after it has stopped growing.
  Settle();
  ExpectApart({"Canvas/BehindBase/Yes", "Canvas/BehindBase/No", "Canvas/BehindBase/mat"});
  // The video sign lies on the Yes button, so it is checked for being inside the window but left
  // out of the list of elements that must stay apart.
  for (const char* part : {"Canvas/BehindBase/Yes", "Canvas/BehindBase/No", "Canvas/BehindBase/Yes/Video"}) {
    EXPECT_TRUE(Box("Canvas/BehindBase").Contains(Box(part))) << part;
  }
}

TEST_F(ShippedScreens, TheSettingsWindowsButtonsStayApartInsideIt) {
  ASSERT_TRUE(Boot());
  // Set before the window is opened, so that the six debug buttons are shown and take part in the
  // check.
  main().dataCode->USE_DEBUG = 1;
  Tap("Canvas/ButtonConfig");
  // A fresh game has sound on and vibration off, so these are the switch faces on show; their
  // counterparts are hidden and could not be found.
  std::vector<std::string> buttons{"Canvas/WindowConfig/Sound/On",      "Canvas/WindowConfig/Vibration/Off",
                                   "Canvas/WindowConfig/ButtonPP",      "Canvas/WindowConfig/ButtonClose",
                                   "Canvas/WindowConfig/Sound/Caption", "Canvas/WindowConfig/Vibration/Caption"};
  for (int i = 0; i < 6; ++i) buttons.push_back("Canvas/WindowConfig/ButtonDebug" + std::to_string(i));
  ExpectApart(buttons);
  for (const std::string& button : buttons) EXPECT_TRUE(Box("Canvas/WindowConfig").Contains(Box(button))) << button;
}

TEST_F(ShippedScreens, IconsArePicturesOfTheAssets) {
  ASSERT_TRUE(Boot());
  const engine::Object& canvas = *world().Find("Canvas");
  for (const char* icon : {"ButtonConfig", "MoneyBase/Coin", "EnergyBase/Wrench", "BehindBase/mat/Money/Coin",
                           "BehindBase/Yes/Video", "UpgradeBase/Item0/Btn/energy/wrench", "UpgradeBase/Item1/Btn/icon",
                           "UpgradeBase/Item0/Btn/play", "ClientBase/Item5/Btn/play"}) {
    // The search starts from the canvas because World::Find would miss elements in closed windows.
    const engine::Object* object = canvas.FindChild(icon);  // windows not open are searched too
    ASSERT_NE(object, nullptr) << icon;
    const engine::AssetRef& sprite = object->GetComponent<engine::UiImage>()->sprite;
    ASSERT_TRUE(sprite) << icon << " is a plain square";
    EXPECT_TRUE(engine::AssetCache::Instance().ReadBytes(sprite.name)) << sprite.name;
  }
}

TEST(CleanProgressGaugeText, CaptionAndFill) {
  struct Case {
    float share;
    int target;
    const char* caption;
    float fill;
  };
  // The caption drops the fraction, so 69.99 reads 69 and not 70. The fill stops at 1 for 85 of
  // 70, and a target of 0 gives a full gauge instead of a division by zero.
  const Case cases[] = {
      {0.0f, 70, "CLEAN 0% / 70%", 0.0f},
      {69.99f, 70, "CLEAN 69% / 70%", 69.99f / 70.0f},  // never shown as met before it is
      {85.0f, 70, "CLEAN 85% / 70%", 1.0f},
      {100.0f, 0, "CLEAN 100% / 0%", 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CleanProgressGauge::Caption(c.share, c.target), c.caption);
    EXPECT_FLOAT_EQ(CleanProgressGauge::FillAmount(c.share, c.target), c.fill) << c.caption;
  }
}

}  // namespace
}  // namespace washday::test
