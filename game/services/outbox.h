#pragma once
// The record of everything the analytics and attribution stand-ins would have sent:
// one JSON line per event, appended to "outbox.jsonl" in the data folder:
//   {"time": "2026-12-23T06:00:00.000Z", "service": "game_analytics",
//    "event": "level_start:stage_no_3", "parameters": {...}, "context": {...}}
// "context" (custom dimensions, user properties) is left out when empty.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace washday::services {

class Outbox {
 public:
  static constexpr std::string_view kFileName = "outbox.jsonl";

  // The file in the current data folder.
  static std::filesystem::path Path();

  // Appends one event. A failing write is logged once (until a write succeeds again)
  // and never throws: analytics must not stop the game.
  void Append(std::string_view service, std::string_view event, const nlohmann::ordered_json& parameters,
              const nlohmann::ordered_json& context = nlohmann::ordered_json::object());

 private:
  bool failing_ = false;
};

}  // namespace washday::services
