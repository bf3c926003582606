#pragma once
// The JSON object written at exit with --report: how the run went and what it saved.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/main_loop.h"

namespace washday {

struct RunSummary {
  std::string exit;  // "frames", "seconds", "days", "quit" or "error"
  const engine::LoopResult* loop = nullptr;
  std::string scene;
  nlohmann::json extra = nlohmann::json::object();  // game fields: days completed, saved progress
};

nlohmann::json BuildReport(const RunSummary& summary);
// Every saved field of the running game's progress by its store key; empty without one.
nlohmann::json SavedProgress(const engine::World& world);
// Writes the report; a failure is logged, never fatal.
void WriteReport(const std::string& path, const nlohmann::json& report);

}  // namespace washday
