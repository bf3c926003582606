#pragma once
// Runs build/washday with arguments and returns its exit code and report.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace washday::test {

struct BinaryRun {
  int exitCode = -1;
  nlohmann::json report;
  std::string output;  // stdout and stderr
};

// A fresh, empty folder under the temporary directory, removed by the caller.
std::filesystem::path FreshFolder(const std::string& name);
// Runs the binary with args plus --report FILE, in workingFolder when one is given and
// through a launcher command when one is given (its first word an absolute path); the
// report is empty when none was written.
BinaryRun RunWashday(const std::vector<std::string>& args, const std::filesystem::path& reportFile,
                     const std::filesystem::path& workingFolder = {}, const std::vector<std::string>& launcher = {});
// The autopilot plays the first days headless at a fixed step, from folder/data, reporting to folder/report.json.
BinaryRun AutoplayDays(const std::filesystem::path& folder, int days);

}  // namespace washday::test
