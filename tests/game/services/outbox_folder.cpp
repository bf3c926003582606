/*
 * Points the engine's persistent data path at a temporary folder for the life of one object and
 * parses the outbox lines written there. The path is shared by the whole process, so such objects
 * must be nested, not overlapped, for the right one to come back.
 */
#include "tests/game/services/outbox_folder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "game/services/outbox.h"

namespace washday::services::test {

OutboxFolder::OutboxFolder() : previous_(engine::PersistentDataPath()) {
  engine::SetPersistentDataPath(folder_.path());
}

OutboxFolder::~OutboxFolder() { engine::SetPersistentDataPath(previous_); }

std::vector<nlohmann::ordered_json> OutboxFolder::Lines() const {
  std::vector<nlohmann::ordered_json> lines;
  // A file that cannot be read counts as empty text and gives no lines.
  std::istringstream text(engine::ReadTextFile(Outbox::Path()).value_or(""));
  for (std::string line; std::getline(text, line);) {
    // The final false turns parse exceptions off: bad text gives a discarded value, which the next
    // check reports.
    lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
    EXPECT_FALSE(lines.back().is_discarded()) << "not JSON: " << line;
  }
  return lines;
}

std::vector<std::string> OutboxFolder::Events(std::string_view service) const {
  std::vector<std::string> events;
  for (const auto& line : Lines())
    if (line.value("service", "") == service) events.push_back(line.value("event", ""));
  return events;
}

engine::Settings SettingsFrom(std::string_view json) {
  engine::Settings settings;
  EXPECT_TRUE(settings.MergeText(json, "test settings"));
  return settings;
}

}  // namespace washday::services::test
