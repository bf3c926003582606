// The download screen while the level document is on its way: a bar that fills with the
// time waited against the time-out, and a label that tells a slow download's remaining
// seconds once it has been quiet for a while, resting again between downloads.
#include "game/core/download_progress_code.h"

#include "tests/game/core/boot_world.h"

namespace washday::test {
namespace {

class DownloadProgress : public BootWorld {
 protected:
  DownloadProgress() {
    Frame();  // the boot objects start: the time-out is set
    label = &world.CreateObject("Loading").AddComponent<engine::UiText>();
    label->text = "Getting today's jobs ready...";
    fill = &world.CreateObject("Fill").AddComponent<engine::UiImage>();
    engine::Object& screen = world.CreateObject("Screen");
    progress = &screen.AddComponent<DownloadProgressCode>();
    progress->label = label;
    progress->bar = fill;
  }
  // A download that has not answered yet, as the routine leaves it while it waits.
  void DownloadWaiting() { connection->connection_status = ConnectionCode::CONNECTION_START; }

  engine::UiText* label = nullptr;
  engine::UiImage* fill = nullptr;
  DownloadProgressCode* progress = nullptr;
};

TEST_F(DownloadProgress, TheBarFillsWithTheWaitAndASlowDownloadTellsTheSecondsLeft) {
  Frames(30);
  EXPECT_EQ(fill->fillAmount, 0.0f) << "no download yet";
  EXPECT_EQ(label->text, "Getting today's jobs ready...");

  DownloadWaiting();
  Frames(60);  // two quiet seconds
  EXPECT_NEAR(fill->fillAmount, 2.0f / 90.0f, 1e-4f);
  EXPECT_EQ(label->text, "Getting today's jobs ready...") << "a quick download leaves the label alone";
  Frames(31);
  EXPECT_NEAR(fill->fillAmount, 3.033f / 90.0f, 1e-3f);
  EXPECT_EQ(label->text, "Waiting for the server... 87 s");
  Frames(30 * 80);
  EXPECT_EQ(label->text, "Waiting for the server... 7 s");

  connection->connection_status = ConnectionCode::CONNECTION_ERROR;  // the time-out came
  Frame();
  EXPECT_EQ(fill->fillAmount, 0.0f);
  EXPECT_EQ(label->text, "Getting today's jobs ready...") << "the error window speaks now";
}

TEST_F(DownloadProgress, ANewDownloadCountsFromZero) {
  WriteDocument("def", CompleteDocument());
  DownloadWaiting();
  Frames(150);
  ASSERT_GT(connection->waitedSeconds(), 4.9f);
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_SUCCESS);
  EXPECT_LT(connection->waitedSeconds(), 0.1f);
}

struct LabelCase {
  const char* pattern;
  float waited;
  float timeout;
  const char* shown;
};

TEST(DownloadProgressLabel, ShowsTheWholeSecondsLeftRoundedUp) {
  const LabelCase cases[] = {
      {"{0} s left", 0.0f, 90.0f, "90 s left"},         {"{0} s left", 3.2f, 90.0f, "87 s left"},
      {"{0} s left", 89.5f, 90.0f, "1 s left"},         {"{0} s left", 95.0f, 90.0f, "0 s left"},
      {"Still waiting", 10.0f, 90.0f, "Still waiting"},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(DownloadProgressCode::WaitingLabel(c.pattern, c.waited, c.timeout), c.shown) << c.waited;
  }
}

}  // namespace
}  // namespace washday::test
