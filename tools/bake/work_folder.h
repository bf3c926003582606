#pragma once
// A fresh folder for the bakers' own files during one run of the tool, removed afterwards.
#include <filesystem>

namespace bake {

class WorkFolder {
 public:
  // Throws BakeError when no folder can be made.
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace bake
