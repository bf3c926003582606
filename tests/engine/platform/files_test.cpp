/*
 * Exercises atomic replacement of whole files, writes of a span in place, and reads, all on real
 * files in a temporary folder. The failure cases share one test body: a prepare function sets up
 * the obstacle and returns the target, then the write is tried and the error text, the old content
 * and the absence of temporaries are checked. FileSizeLimit supplies the failure that needs a
 * write to stop half-way.
 */
#include "engine/platform/files.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

// Lowers the largest file this process may write, so a write fails part-way as on a
// full disk; this holds for root too, unlike permissions.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Passing the limit raises SIGXFSZ, which ends the process by default; once it is ignored, the
    // write returns an error instead.
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    // Only the soft limit drops. The hard limit stays, so the destructor can raise the soft one
    // again without privileges.
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    // The limit goes back before the handler, so the default signal action never meets the lowered
    // limit.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

// The test framework builds a new fixture for each test, so each one starts with its own folder.
class FilesTest : public ::testing::Test {
 protected:
  test::TempFolder folder_;
};

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  const auto file = folder_ / "save_bush_data.bytes";
  ASSERT_TRUE(WriteFileAtomic(file, std::string(4096, 'a')));
  // Much shorter than the first content, so any bytes left over from it would show up in the read
  // below.
  ASSERT_TRUE(WriteFileAtomic(file, "short"));
  EXPECT_EQ(ReadTextFile(file).value(), "short");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.path())) ++entries;
  // The one entry is the file itself; a forgotten temporary would make it two.
  EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, SpanWriteChangesOnlyItsBytesInTheSameFile) {
  const auto file = folder_ / "save_bush_data.bytes";
  ASSERT_TRUE(WriteFileAtomic(file, std::string(4096, 'a')));
  const auto before = std::filesystem::status(file);
  const std::string middle = "bcd";
  const auto* bytes = reinterpret_cast<const unsigned char*>(middle.data());
  // After the path come the size the file must have, the offset and the bytes. 4093 + 3 = 4096, so
  // this span ends exactly at the end of the file.
  ASSERT_TRUE(WriteFileSpan(file, 4096, 4093, {bytes, 3}));
  ASSERT_TRUE(WriteFileSpan(file, 4096, 0, {bytes, 1}));
  // 1 + 4092 + 3 = 4096: the length is unchanged and only the two spans differ.
  EXPECT_EQ(ReadTextFile(file).value(), "b" + std::string(4092, 'a') + "bcd");
  EXPECT_EQ(std::filesystem::status(file).permissions(), before.permissions());
}

// A file that is not the one expected is left as it is, and the failure names the file.
TEST_F(FilesTest, SpanWriteRefusesAFileOfAnotherSizeAMissingOneAndAFolder) {
  const auto file = folder_ / "save_bush_data.bytes";
  ASSERT_TRUE(WriteFileAtomic(file, std::string(100, 'a')));
  std::filesystem::create_directory(folder_ / "folder");
  const unsigned char byte = 'b';
  // Each case breaks one condition: a file of 100 bytes where 4096 are expected, a span starting
  // at 100 when the last byte is at 99, a path with nothing there, and a folder.
  const struct {
    std::filesystem::path path;
    size_t size;
    size_t offset;
  } cases[] = {{file, 4096, 0}, {file, 100, 100}, {folder_ / "missing", 100, 0}, {folder_ / "folder", 100, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.filename().string() + " at " + std::to_string(c.offset));
    const WriteResult result = WriteFileSpan(c.path, c.size, c.offset, {&byte, 1});
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(c.path.string()), std::string::npos) << result.error;
  }
  EXPECT_EQ(ReadTextFile(file).value(), std::string(100, 'a'));
  // The refused write must not have created the file.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

TEST_F(FilesTest, ReadsOfMissingFilesAndFoldersGiveNothing) {
  EXPECT_FALSE(ReadTextFile(folder_ / "missing"));
  EXPECT_FALSE(ReadBinaryFile(folder_ / "missing"));
  // Linux lets a folder be opened for reading and fails only at the read itself, so folders need a
  // check of their own.
  EXPECT_FALSE(ReadTextFile(folder_.path()));
  EXPECT_FALSE(ReadBinaryFile(folder_.path()));
  // An empty file gives an empty string, which is distinct from the missing result above.
  std::ofstream(folder_ / "empty");
  EXPECT_EQ(ReadTextFile(folder_ / "empty").value(), "");
}

struct FailingWrite {
  const char* name;
  // Prepares the failure and returns the path to write; the old content is "old".
  std::function<std::filesystem::path(const test::TempFolder&)> prepare;
  const char* step;  // the step the error text names
  bool limitFileSize = false;
};

class FailingWriteTest : public FilesTest, public ::testing::WithParamInterface<FailingWrite> {};

TEST_P(FailingWriteTest, ReportsTheErrorAndKeepsTheOldFile) {
  const std::filesystem::path target = GetParam().prepare(folder_);
  // Empty when the target is a folder or lies beneath a plain file; the later comparison then
  // checks that it still cannot be read.
  const auto before = ReadBinaryFile(target);
  WriteResult result;
  {
    // Ends with this block, so the limit is lifted before the checks run and report.
    std::optional<FileSizeLimit> limit;
    // The data is 64 * 1024 = 65536 bytes, so the write can start but must fail after the first
    // 1024.
    if (GetParam().limitFileSize) limit.emplace(1024);
    result = WriteFileAtomic(target, std::string(64 * 1024, 'n'));
  }
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(GetParam().step), std::string::npos) << result.error;
  EXPECT_EQ(ReadBinaryFile(target), before);
  // Recursive, because one case has a folder as its target and a temporary could be left inside
  // it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path()))
    EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << "left behind: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Failures, FailingWriteTest,
                         ::testing::Values(FailingWrite{"ParentIsAFile",
                                                        [](const test::TempFolder& folder) {
                                                          // A regular file cannot hold entries, so the failure
                                                          // comes before any data is written.
                                                          std::ofstream(folder / "plain") << "old";
                                                          return folder / "plain" / "save.bytes";
                                                        },
                                                        "create"},
                                           FailingWrite{"DiskFullPartWay",
                                                        [](const test::TempFolder& folder) {
                                                          std::ofstream(folder / "save.bytes") << "old";
                                                          return folder / "save.bytes";
                                                        },
                                                        "write", true},
                                           FailingWrite{"TargetIsAFolder",
                                                        [](const test::TempFolder& folder) {
                                                          // A file cannot be renamed over a folder, so the
                                                          // data is written first and only the last step
                                                          // fails.
                                                          std::filesystem::create_directories(folder / "save.bytes" /
                                                                                              "inside");
                                                          return folder / "save.bytes";
                                                        },
                                                        "replace"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
