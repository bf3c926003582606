#include "game/core/main_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "game/leveldata/data_code.h"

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

TEST_F(MainCodeTest, ShortBushFileFillsItsBytesAndKeepsTheRest) {
  std::vector<char> bytes(100, 1);
  std::ofstream(BushFile(), std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
  Run([this](MainCode& main, engine::KvStore&) {
    EXPECT_EQ(main.data_bush_status[99], 1);
    EXPECT_EQ(main.data_bush_status[100], 0);
    // The first frame rewrote the whole block: 4096 bytes again.
    EXPECT_EQ(std::filesystem::file_size(BushFile()), 4096u);
    main.ResetBushData();
    main.data_bush_status[4095] = 0;
    main.SaveBushData();
    std::fill(main.data_bush_status.begin(), main.data_bush_status.end(), 7);
    std::ofstream(BushFile(), std::ios::binary | std::ios::trunc).write("\0\0", 2);
    main.LoadBushData();
    EXPECT_EQ(main.data_bush_status[0], 0);
    EXPECT_EQ(main.data_bush_status[2], 7);
  });
}

}  // namespace
}  // namespace washday
