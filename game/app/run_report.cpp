/*
 * Assembles the exit report as one JSON object from the loop's measurements, the log's counters
 * and the caller's extra fields, and writes it out. SavedProgress supplies the game's stored
 * fields as a separate object, which a caller can place among the extras.
 */
#include "game/app/run_report.h"

#include <fstream>

#include "engine/core/log.h"
#include "game/core/main_code.h"

namespace washday {

nlohmann::json BuildReport(const RunSummary& summary) {
  nlohmann::json report = nlohmann::json::object();
  report["exit"] = summary.exit;
  // Stands in when there is no loop result, so the report has the same keys for a run that ended
  // before its loop.
  const engine::LoopResult empty;
  const engine::LoopResult& loop = summary.loop ? *summary.loop : empty;
  report["frames"] = loop.frames;
  report["sim_seconds"] = loop.simSeconds;
  report["wall_seconds"] = loop.wallSeconds;
  report["scene"] = summary.scene;
  report["frame_ms"] = {{"median", loop.frameTimes.Median()},
                        {"p99", loop.frameTimes.Percentile(0.99)},
                        {"max", loop.frameTimes.Max()},
                        {"over_2", loop.frameTimes.CountAbove(2.0)}};  // frames that took more than 2 ms
  nlohmann::json phases = nlohmann::json::object();
  for (size_t phase = 0; phase < engine::kFramePhaseCount; ++phase) {
    phases[engine::FramePhaseName(static_cast<engine::FramePhase>(phase))] = loop.phaseTimes[phase].Median();
  }
  report["frame_phases_ms"] = phases;  // medians
  report["peak_rss_mb"] = engine::PeakResidentMegabytes();
  report["warnings"] = engine::Log::Warnings();
  report["errors"] = engine::Log::Errors();
  // Merged last, so an extra field with the name of one set above replaces it.
  for (const auto& [key, value] : summary.extra.items()) report[key] = value;
  return report;
}

nlohmann::json SavedProgress(const engine::World& world) {
  nlohmann::json save = nlohmann::json::object();
  MainCode* main = world.FindObjectOfType<MainCode>();
  if (!main) return save;
  // The visitor is generic because the saved fields differ in type; each is stored under the key
  // it is visited with.
  main->VisitSavedFields([&save](const std::string& key, auto& value) { save[key] = value; });
  return save;
}

void WriteReport(const std::string& path, const nlohmann::json& report) {
  std::ofstream out(path, std::ios::trunc);
  out << report.dump(2) << '\n';
  // A file that could not be opened is caught here as well, since writing to a failed stream does
  // nothing and leaves it failed.
  if (!out) engine::Log::Error("cannot write the report to " + path);
}

}  // namespace washday
