/*
 * Starts the washday executable as a child process and gathers its output, exit code and JSON
 * report into one BinaryRun. RunWashday forks, drains the child's pipe, waits for the exit and
 * only then opens the report, which by then is as complete as it will get. AutoplayDays is a
 * preset of arguments on top of it.
 */
#include "tests/e2e/run_binary.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace washday::test {

// The process id keeps test processes that run side by side apart. A second call with the same
// name in one process empties the same folder again.
std::filesystem::path FreshFolder(const std::string& name) {
  const auto folder = std::filesystem::temp_directory_path() / ("washday_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

BinaryRun RunWashday(const std::vector<std::string>& args, const std::filesystem::path& reportFile,
                     const std::filesystem::path& workingFolder, const std::vector<std::string>& launcher) {
  // Arguments are passed to execv one by one: no shell sees them.
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    // The child has moved by the time it opens the report, so a relative reportFile would resolve
    // against workingFolder.
    if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0) _exit(126);
    std::vector<std::string> all = launcher;
    all.push_back(WASHDAY_BINARY_DIR "/washday");
    all.insert(all.end(), args.begin(), args.end());
    all.push_back("--report");
    all.push_back(reportFile.string());
    std::vector<char*> argv;
    // The pointers aim into the strings of all, so all must not grow after this.
    for (auto& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // _exit skips the exit handlers and buffered output copied from the parent by fork.
    _exit(127);
  }
  // While the parent held a write end, read would never report the end of the output.
  close(pipeFds[1]);
  BinaryRun run;
  std::array<char, 4096> buffer{};
  ssize_t count;
  // Reading comes before waitpid, because a child blocked on a full pipe would never exit.
  while ((count = read(pipeFds[0], buffer.data(), buffer.size())) > 0)
    run.output.append(buffer.data(), static_cast<size_t>(count));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by signal 9 gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(reportFile);
  if (in) run.report = nlohmann::json::parse(in, nullptr, false);
  return run;
}

BinaryRun AutoplayDays(const std::filesystem::path& folder, int days) {
  return RunWashday({"--headless", "--fixed-dt", "0.0333", "--autoplay", "--days", std::to_string(days), "--frames",
                     std::to_string(days * 20000), "--data-dir", (folder / "data").string()},
                    folder / "report.json");
}

}  // namespace washday::test
