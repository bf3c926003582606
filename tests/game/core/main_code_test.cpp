#include "game/core/main_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/world.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "game/leveldata/data_code.h"
#include "tests/engine/platform/log_capture.h"

namespace washday {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// A data folder with its store, and a "MainCode" object as the boot scene has it.
class MainCodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("washday_main_code_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::SetPersistentDataPath(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // One app run: the store opens, MainCode starts and runs a frame, and the app quits.
  template <class Fn>
  void Run(Fn&& during, int firstMoney = 500) {
    engine::KvStore store(engine::KvStore::FileIn(folder));
    engine::KvStoreSystem system(store);
    engine::World world;
    world.AddSystem(system);
    engine::Object& object = world.CreateObject("MainCode");
    auto& data = object.AddComponent<DataCode>();
    data.FIRST_MONEY = firstMoney;
    auto& main = object.AddComponent<MainCode>();
    main.dataCode = &data;
    world.RunFrame(kFrame);
    during(main, store);
    world.SendApplicationQuit();
  }

  // A run whose MainCode starts from fresh bush data, for what washing writes frame by frame.
  template <class Fn>
  void RunWithFreshBushes(Fn&& during) {
    engine::KvStore store(engine::KvStore::FileIn(folder));
    engine::KvStoreSystem system(store);
    engine::World world;
    world.AddSystem(system);
    auto& main = world.CreateObject("MainCode").AddComponent<MainCode>();
    world.RunFrame(kFrame);
    main.ResetBushData();
    during(main, world);
  }

  std::filesystem::path BushFile() const { return folder / "save_bush_data.bytes"; }
  std::filesystem::path folder;
};

TEST_F(MainCodeTest, FirstRunStoresCheckAndEveryKeyWithItsDefault) {
  Run([](MainCode&, engine::KvStore& store) {
    EXPECT_EQ(store.GetInt("check"), 1);
    EXPECT_EQ(store.GetInt("data_money"), 500);
    EXPECT_FLOAT_EQ(store.GetFloat("data_volume"), 1.0f);
    EXPECT_EQ(store.GetInt("data_vib"), 0);
    EXPECT_TRUE(store.HasKey("data_day_play_count[39]"));
    EXPECT_FALSE(store.HasKey("data_day_play_count[40]"));
    EXPECT_TRUE(store.HasKey("data_dust_box_weight[7]"));
    EXPECT_TRUE(store.HasKey("data_tuto_process[15]"));
  });
  const auto size = std::filesystem::file_size(BushFile());
  EXPECT_EQ(size, 4096u);
}

TEST_F(MainCodeTest, SecondRunReadsEverythingAndResetsNothing) {
  Run([](MainCode& main, engine::KvStore&) {
    main.data_money = 1234;
    main.data_vib = 1;
    main.data_volume = 0.0f;
    main.data_day_index = 7;
    main.data_dust_box_weight[3] = 2.5f;
    main.data_day_play_count[39] = 4;
    main.SaveData();
  });
  Run(
      [](MainCode& main, engine::KvStore&) {
        EXPECT_EQ(main.data_money, 1234);
        EXPECT_EQ(main.data_vib, 1);
        EXPECT_FLOAT_EQ(main.data_volume, 0.0f);
        EXPECT_EQ(main.data_day_index, 7);
        EXPECT_FLOAT_EQ(main.data_dust_box_weight[3], 2.5f);
        EXPECT_EQ(main.data_day_play_count[39], 4);
      },
      9999);
}

TEST_F(MainCodeTest, ResetModesKeepExactlyWhatTheyShould) {
  Run([](MainCode& main, engine::KvStore&) {
    const auto fill = [&main] { main.VisitSavedFields([](const std::string&, auto& value) { value = 3; }); };
    fill();
    main.ResetData(MainCode::RESET_DAY);
    // Kept by a day reset: progress across days and the settings.
    for (int kept : {main.data_play_count, main.data_day_index, main.data_lap_count, main.data_money,
                     main.data_power_level_index, main.data_vib, main.data_tuto, main.data_energy[5],
                     main.data_day_play_count[2], main.data_day_complete_count[2], main.data_tuto_process[1]}) {
      EXPECT_EQ(kept, 3);
    }
    for (int cleared : {main.data_day_first, main.data_sticked, main.data_boost_range, main.data_boost_capacity2,
                        main.data_get_energy[0], main.data_get_parts[1], main.data_parts[2], main.data_carry[3],
                        main.data_boost[4], main.data_put_energy[5], main.data_put_parts[6], main.data_complete,
                        main.data_mission_energy2, main.data_option_bush_percent}) {
      EXPECT_EQ(cleared, 0);
    }
    EXPECT_FLOAT_EQ(main.data_weight, 0.0f);
    EXPECT_FLOAT_EQ(main.data_dust_box_weight[7], 0.0f);

    fill();
    main.ResetData(MainCode::RESET_ALL);
    EXPECT_EQ(main.data_money, 500);
    EXPECT_EQ(main.data_play_count, 3);  // boots and settings survive
    EXPECT_EQ(main.data_vib, 3);
    EXPECT_FLOAT_EQ(main.data_volume, 3.0f);
    for (int cleared : {main.data_day_index, main.data_lap_count, main.data_energy[15], main.data_tuto,
                        main.data_day_play_count[39], main.data_tuto_process[15]}) {
      EXPECT_EQ(cleared, 0);
    }

    fill();
    main.ResetData(12345);  // anything but RESET_ALL is a day reset
    EXPECT_EQ(main.data_day_index, 3);
    EXPECT_EQ(main.data_sticked, 0);
  });
}

TEST_F(MainCodeTest, ResetPlayerClearsLevelsDayAndFirstEightEnergies) {
  Run([](MainCode& main, engine::KvStore&) {
    main.VisitSavedFields([](const std::string&, auto& value) { value = 2; });
    main.ResetPlayer();
    EXPECT_EQ(main.data_day_index, 0);
    EXPECT_EQ(main.data_capacity_level_index, 0);
    EXPECT_EQ(main.data_energy[7], 0);
    EXPECT_EQ(main.data_energy[8], 2);
    EXPECT_EQ(main.data_money, 2);
    EXPECT_EQ(main.data_lap_count, 2);
  });
}

// A cell washed in a frame reaches the store and the file by the end of that frame, so a
// kill right after it finds both holding it (before, the file lagged until suspend/quit).
TEST_F(MainCodeTest, WashedCellReachesStoreAndFileInTheSameFrame) {
  RunWithFreshBushes([&](MainCode& main, engine::World& world) {
    main.data_bush_status[5] = 0;
    main.data_sticked = 1;
    main.SaveData();
    world.RunFrame(kFrame);
    // No quit, no suspend: what is on disk now is what a kill would leave.
    const auto file = engine::ReadBinaryFile(BushFile());
    ASSERT_TRUE(file && file->size() == 4096u);
    EXPECT_EQ((*file)[5], 0);
    EXPECT_EQ((*file)[6], 1);
    engine::KvStore reopened(engine::KvStore::FileIn(folder));
    EXPECT_EQ(reopened.GetInt("data_sticked"), 1);
    const auto copy = BushStatusRecord::Decode(reopened.GetString(BushStatusRecord::STORE_KEY));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(std::equal(copy->begin(), copy->end(), file->begin()));
  });
}

// Cells washed frame after frame reach the file in place; a file removed or replaced while
// the game runs is written whole again at the next commit.
TEST_F(MainCodeTest, TheFileFollowsEveryCommitAndIsRewrittenWhenItWentAway) {
  RunWithFreshBushes([&](MainCode& main, engine::World& world) {
    const std::function<void()> spoilers[] = {
        [] {}, [this] { std::filesystem::remove(BushFile()); },
        [this] { std::ofstream(BushFile(), std::ios::binary | std::ios::trunc) << "short"; }, [] {}};
    int slot = 7;
    for (const auto& spoil : spoilers) {
      for (int frame = 0; frame < 3; ++frame, slot += 601) {
        main.data_bush_status[static_cast<size_t>(slot % 4096)] = 0;
        main.SaveData();
        world.RunFrame(kFrame);
        const auto file = engine::ReadBinaryFile(BushFile());
        ASSERT_TRUE(file && file->size() == 4096u) << "slot " << slot;
        EXPECT_TRUE(std::equal(file->begin(), file->end(), main.data_bush_status.begin())) << "slot " << slot;
      }
      spoil();
    }
  });
}

// A whole file found behind the store at a later load is rewritten from the store's copy, even
// when this process wrote the file before: what it wrote then says nothing of the file now.
TEST_F(MainCodeTest, AFileChangedSinceThisProcessWroteItIsRewrittenAtTheNextLoad) {
  RunWithFreshBushes([&](MainCode& main, engine::World& world) {
    main.data_bush_status[9] = 0;
    main.SaveData();
    world.RunFrame(kFrame);
    std::ofstream(BushFile(), std::ios::binary | std::ios::trunc) << std::string(4096, '\1');
    main.LoadBushData();
    const auto file = engine::ReadBinaryFile(BushFile());
    ASSERT_TRUE(file && file->size() == 4096u);
    EXPECT_TRUE(std::equal(file->begin(), file->end(), main.data_bush_status.begin()));
    EXPECT_EQ(main.data_bush_status[9], 0);
  });
}

// Every way the file can be found broken: the saved copy wins and the file is whole again.
TEST_F(MainCodeTest, BrokenBushFileIsRewrittenFromTheStoresCopy) {
  const auto asEmpty = [](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc); };
  const auto asShort = [](const std::filesystem::path& p) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write("\1\1\1", 3);
  };
  const auto asFolder = [](const std::filesystem::path& p) {
    std::filesystem::remove(p);
    std::filesystem::create_directory(p);
  };
  const auto asNoise = [](const std::filesystem::path& p) {
    std::string noise(4096, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 37 + 11) & 0xff);
    std::ofstream(p, std::ios::binary | std::ios::trunc) << noise;
  };
  const auto asBehind = [](const std::filesystem::path& p) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << std::string(4096, '\1');
  };
  const auto asMissing = [](const std::filesystem::path& p) { std::filesystem::remove(p); };
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
    const char* logged;
  } cases[] = {{"empty", asEmpty, "damaged"},
               {"short", asShort, "damaged"},
               {"folder", asFolder, "missing"},
               {"noise", asNoise, "damaged"},
               {"behind", asBehind, "behind the store"},
               {"missing", asMissing, "missing"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Run([](MainCode& main, engine::KvStore&) {
      main.ResetBushData();
      main.data_bush_status[100] = 0;
      main.data_sticked = 1;
      main.SaveData();
    });
    c.spoil(BushFile());
    engine::test::LogCapture log;
    Run([](MainCode& main, engine::KvStore&) {
      EXPECT_EQ(main.data_bush_status[100], 0);
      EXPECT_EQ(main.data_bush_status[99], 1);
    });
    EXPECT_TRUE(log.Contains(std::string("bush-status file ") + c.logged)) << log.lines().size();
    const auto file = engine::ReadBinaryFile(BushFile());
    ASSERT_TRUE(file && BushStatusRecord::IsWhole(*file));
    EXPECT_EQ((*file)[100], 0);
  }
}

// A store from before the copy existed and a broken file: every cell dirty, with a warning;
// the day's layout then sets the washed ones from the saved count.
TEST_F(MainCodeTest, BrokenBushFileWithoutACopyLeavesEveryCellDirty) {
  Run([](MainCode& main, engine::KvStore& store) {
    main.data_day_first = 1;
    main.SaveData();
    store.DeleteKey(BushStatusRecord::STORE_KEY);
  });
  std::ofstream(BushFile(), std::ios::binary | std::ios::trunc) << std::string(4096, '\7');
  engine::test::LogCapture log;
  Run([](MainCode& main, engine::KvStore&) {
    EXPECT_EQ(main.data_bush_status[0], 1);
    EXPECT_EQ(main.data_bush_status[4095], 1);
  });
  EXPECT_TRUE(log.Contains("bush-status file damaged (4096 bytes)"));
}

TEST_F(MainCodeTest, SavedDayRowOutsideTheTablesStartsTheLapAgain) {
  for (int row : {-1, 40, 1000000}) {
    Run([row](MainCode& main, engine::KvStore&) {
      main.data_day_index = row;
      main.data_day_first = 1;
      main.SaveData();
    });
    engine::test::LogCapture log;
    Run([](MainCode& main, engine::KvStore&) {
      EXPECT_EQ(main.data_day_index, 0);
      EXPECT_EQ(main.data_day_first, 0) << "the day is set up afresh";
    });
    EXPECT_TRUE(log.Contains("is not in the tables")) << row;
  }
}

TEST(BushStatusRecordTest, EncodedCopyReadsBackAndForeignTextIsRefused) {
  BushStatusRecord::Bytes bytes{};
  bytes[0] = 1;
  bytes[4095] = 1;
  const std::string text = BushStatusRecord::Encode(bytes);
  EXPECT_EQ(BushStatusRecord::Decode(text), bytes);
  for (const std::string& foreign : {std::string(), text.substr(1), text + "00", std::string(8192, 'g'),
                                     std::string(8192, 'F'), std::string("07") + text.substr(2)}) {
    EXPECT_FALSE(BushStatusRecord::Decode(foreign)) << foreign.substr(0, 8);
  }
}

}  // namespace
}  // namespace washday
