#pragma once
// Reading one of daygen's JSON files, with a clear error when it is missing or broken.
#include <filesystem>
#include <nlohmann/json.hpp>

namespace daygen {

class JsonFile {
 public:
  // Throws DescriptionError naming the file.
  static nlohmann::ordered_json Read(const std::filesystem::path& file);
};

}  // namespace daygen
