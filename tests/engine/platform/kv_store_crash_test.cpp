// A writer killed at any moment leaves a store that opens and holds exactly the
// changes of the transactions it committed: a prefix of its stream.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/kv_store.h"
#include "engine/platform/random.h"
#include "tests/engine/platform/child_process.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

constexpr int kKills = 20;

// Checks the store holds commits 1 … counter whole and nothing of a later one.
int CheckPrefix(const std::filesystem::path& file) {
  KvStore store(file);
  const int counter = store.GetInt("counter");
  if (counter == 0) {
    EXPECT_FALSE(store.HasKey("label"));
    return 0;
  }
  EXPECT_EQ(store.GetString("label"), "commit " + std::to_string(counter));
  EXPECT_EQ(store.GetFloat("half"), static_cast<float>(counter) / 2.0f);
  EXPECT_FALSE(store.HasKey("step[" + std::to_string(counter + 1) + "]"));
  for (int n = 1; n <= counter; ++n) {
    if (store.GetInt("step[" + std::to_string(n) + "]") != n) {
      ADD_FAILURE() << "step " << n << " of " << counter << " missing";
      break;
    }
  }
  return counter;
}

TEST(KvStoreCrashTest, KilledWriterLeavesACommittedPrefix) {
  test::TempFolder folder;
  const std::filesystem::path file = KvStore::FileIn(folder.path());
  test::LogCapture log;
  Random random(20261223);
  int previous = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    test::ChildProcess writer({STORE_WRITER, file.string()});
    ASSERT_TRUE(writer.started());
    // Some kills land while the writer is still opening the store, most mid-stream.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 60000)));
    writer.Kill(SIGKILL);
    const int status = writer.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with status " << status;
    const int counter = CheckPrefix(file);
    EXPECT_GE(counter, previous) << "kill " << kill << " lost committed changes";
    previous = counter;
  }
  EXPECT_GT(previous, 0) << "no kill happened after a commit";
  EXPECT_FALSE(log.Contains("moved aside"));
}

}  // namespace
}  // namespace engine
