#include "game/core/save_notice_code.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/world.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// The notice shows once when progress cannot reach the disk, for its seconds, and never
// for a store that saves.
TEST(SaveNoticeCode, ShowsOnceWhileProgressCannotBeSaved) {
  for (const bool storeSaves : {true, false}) {
    SCOPED_TRACE(storeSaves);
    engine::test::TempFolder folder;
    std::ofstream(folder / "plain_file") << "x";  // no store can live below a file
    engine::KvStore store(storeSaves ? engine::KvStore::FileIn(folder.path()) : folder / "plain_file" / "store.db");
    engine::KvStoreSystem system(store);
    engine::World world;
    world.AddSystem(system);
    engine::Object& notice = world.CreateObject("Panel");
    auto& code = world.CreateObject("SaveNotice").AddComponent<SaveNoticeCode>();
    code.notice = notice;
    code.seconds = 1.0f;
    engine::test::LogCapture log;
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);
    EXPECT_EQ(notice.activeSelf(), !storeSaves);
    EXPECT_EQ(log.Contains("progress cannot be saved right now"), !storeSaves);
    for (int frame = 0; frame < 40; ++frame) world.RunFrame(kFrame);
    EXPECT_FALSE(notice.activeSelf()) << "gone after its seconds, and not shown again";
    EXPECT_EQ(code.shown(), !storeSaves);
  }
}

}  // namespace
}  // namespace washday
