#pragma once
// A fresh data folder for one test, with the outbox lines the services wrote to it.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/settings.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::services::test {

class OutboxFolder {
 public:
  OutboxFolder();   // makes it the data folder
  ~OutboxFolder();  // and gives the previous one back
  OutboxFolder(const OutboxFolder&) = delete;
  OutboxFolder& operator=(const OutboxFolder&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }
  // Every line of the outbox, parsed; a line that is not JSON fails the test.
  std::vector<nlohmann::ordered_json> Lines() const;
  // The event names of one service's lines, in order.
  std::vector<std::string> Events(std::string_view service) const;

 private:
  engine::test::TempFolder folder_;
  std::filesystem::path previous_;
};

// Settings made from a JSON text.
engine::Settings SettingsFrom(std::string_view json);

}  // namespace washday::services::test
