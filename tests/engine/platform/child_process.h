#pragma once
// A helper program started by a test, with its standard output readable line by line.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {

class ChildProcess {
 public:
  // Starts the program with these arguments (no shell); argv[0] is the program path.
  explicit ChildProcess(std::vector<std::string> argv);
  // Kills the program if it still runs and reaps it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The next line of output, or nothing at end of output or after the wait.
  std::optional<std::string> ReadLine(std::chrono::milliseconds wait = std::chrono::seconds(10));
  void Kill(int signal);
  // Waits for the end; the exit status as waitpid reports it.
  int Wait();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string buffered_;
  bool reaped_ = false;
};

// Runs a program to its end; true when it exited with status 0.
bool RunToEnd(const std::vector<std::string>& argv);

}  // namespace engine::test
