#pragma once
// A folder of this test process's own under the build folder, removed again when the
// test is done: ctest runs the tests side by side in separate processes, and a fixed
// file name would let one process read another's half-written file.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace engine::test {

class ScratchFolder {
 public:
  // Creates an empty folder named after what uses it and the process id.
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::path(WASHDAY_BINARY_DIR) / "test_scratch" / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;  // a folder that cannot go is left behind, not a failed test
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::test
