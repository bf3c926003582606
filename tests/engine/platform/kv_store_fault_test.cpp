// The store on storage that fails as a phone's can: a healthy file is never set aside for
// it, what is saved stays readable, failed commits are retried and reported once a kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/platform/kv_store.h"
#include "tests/engine/platform/faulty_vfs.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

using test::StorageFault;

class KvStoreFaultTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return KvStore::FileIn(folder_.path()); }
  bool AnythingSetAside() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
  }
  void SaveMoney(int money) {
    KvStore store(file());
    store.SetInt("data_money", money);
    ASSERT_TRUE(store.Save());
  }
  static size_t Count(const test::LogCapture& log, std::string_view text) {
    return static_cast<size_t>(std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }

  test::TempFolder folder_;
  test::FaultyVfs vfs_;
};

// Opening while the storage fails: the saved progress is read and nothing is set aside
// (a full disk used to make a healthy store look damaged, and the game began at day 1).
TEST_F(KvStoreFaultTest, HealthyStoreOnFailingStorageIsReadAndKept) {
  for (StorageFault fault : {StorageFault::DiskFull, StorageFault::IoError, StorageFault::ReadOnlyFolder}) {
    SCOPED_TRACE(static_cast<int>(fault));
    SaveMoney(10);
    vfs_.Fail(fault);
    {
      test::LogCapture log;
      KvStore store(file());
      EXPECT_EQ(store.GetInt("data_money"), 10);
      store.SetInt("data_money", 11);
      for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store.CommitPending());
      EXPECT_FALSE(store.CanSave());
      EXPECT_EQ(store.GetInt("data_money"), 11) << "the run goes on with its changes in memory";
      EXPECT_EQ(Count(log, "store: cannot save"), 1u) << "once, not every frame";
      EXPECT_FALSE(log.Contains("damaged"));
      vfs_.Fail(StorageFault::None);
    }
    EXPECT_FALSE(AnythingSetAside());
    EXPECT_GE(KvStore(file()).GetInt("data_money"), 10);
  }
}

// Space runs out during play: the changes wait in memory, and the first commit after
// space is back writes them all.
TEST_F(KvStoreFaultTest, FailedCommitsAreRetriedUntilTheyWork) {
  SaveMoney(10);
  {
    test::LogCapture log;
    KvStore store(file());
    vfs_.Fail(StorageFault::DiskFull);
    store.SetInt("data_money", 20);
    EXPECT_FALSE(store.CommitPending());
    store.SetInt("data_sticked", 3);
    EXPECT_FALSE(store.CommitPending());
    vfs_.Fail(StorageFault::IoError);
    EXPECT_FALSE(store.CommitPending());
    EXPECT_EQ(Count(log, "the disk is full"), 1u);
    EXPECT_EQ(Count(log, "input/output error"), 1u) << "each kind once";
    vfs_.Fail(StorageFault::None);
    EXPECT_TRUE(store.CommitPending());
    EXPECT_TRUE(store.CanSave());
    EXPECT_TRUE(log.Contains("saving works again"));
  }
  KvStore reopened(file());
  EXPECT_EQ(reopened.GetInt("data_money"), 20);
  EXPECT_EQ(reopened.GetInt("data_sticked"), 3);
}

// A save repeated through slots while commits fail: the value is already in memory, so the
// repeat changes nothing, and the change still waits for the commit that works.
TEST_F(KvStoreFaultTest, AWriteThroughASlotRepeatedWhileCommitsFailIsNotLost) {
  SaveMoney(10);
  {
    KvStore store(file());
    const KvStore::Slot money = store.SlotOf("data_money");
    vfs_.Fail(StorageFault::DiskFull);
    for (int frame = 0; frame < 3; ++frame) {
      store.SetInt(money, 20);
      EXPECT_FALSE(store.CommitPending());
      EXPECT_EQ(store.PendingCount(), 1u);
    }
    vfs_.Fail(StorageFault::None);
    store.SetInt(money, 20);
    EXPECT_TRUE(store.CommitPending());
  }
  EXPECT_EQ(KvStore(file()).GetInt("data_money"), 20);
}

// A store opened while its folder could only be read holds the run's changes in memory;
// once the folder is writable again, saving resumes within ReopenEvery commits, and a
// pause saves at once. What was saved before is kept beside the new changes.
TEST_F(KvStoreFaultTest, AReadOnlyStoreSavesAgainOnceItsFolderIsWritable) {
  struct Case {
    const char* what;
    bool byPause;
  };
  for (const Case& c : {Case{"frame commits", false}, Case{"pause", true}}) {
    SCOPED_TRACE(c.what);
    SaveMoney(10);
    {
      KvStore earlier(file());
      earlier.SetInt("data_tuto", 1);
      ASSERT_TRUE(earlier.Save());
    }
    test::LogCapture log;
    vfs_.Fail(StorageFault::ReadOnlyFolder);
    KvStore store(file());
    store.SetInt("data_money", 30);
    EXPECT_FALSE(store.CommitPending());
    EXPECT_FALSE(store.CanSave());
    vfs_.Fail(StorageFault::None);
    int commits = 1;
    if (c.byPause) {
      EXPECT_TRUE(store.Save());
    } else {
      while (!store.CommitPending() && commits < 2 * KvStore::ReopenEvery) ++commits;
      EXPECT_LE(commits, KvStore::ReopenEvery);
    }
    EXPECT_TRUE(store.CanSave());
    EXPECT_TRUE(log.Contains("saving resumes"));
    store.SetInt("data_sticked", 4);
    EXPECT_TRUE(store.CommitPending());
    KvStore reopened(file());
    EXPECT_EQ(reopened.GetInt("data_money"), 30);
    EXPECT_EQ(reopened.GetInt("data_sticked"), 4);
    EXPECT_EQ(reopened.GetInt("data_tuto"), 1);
  }
}

// A run that could only read the store leaves its journal files read-only; the next run
// with a writable store makes them writable again, or it could never save.
TEST_F(KvStoreFaultTest, JournalFilesLeftReadOnlyAreMadeWritable) {
  SaveMoney(10);
  for (const char* companion : {"-wal", "-shm"}) {
    const std::filesystem::path path = file().string() + companion;
    std::ofstream(path).close();
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  }
  {
    KvStore store(file());
    store.SetInt("data_money", 12);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.CanSave());
  }
  for (const char* companion : {"-wal", "-shm"}) {
    std::error_code ec;
    const auto mode = std::filesystem::status(file().string() + companion, ec).permissions();
    if (!ec) {
      EXPECT_NE(mode & std::filesystem::perms::owner_write, std::filesystem::perms::none) << companion;
    }
  }
  EXPECT_EQ(KvStore(file()).GetInt("data_money"), 12);
}

}  // namespace
}  // namespace engine
