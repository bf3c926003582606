/*
 * Starts a program with its standard output on a pipe, hands that output back line by line, and
 * signals and reaps the process. A failed start leaves pid_ at -1, which the other methods test
 * through started() before they touch the process. Bytes read past the current line stay in
 * buffered_ for the next ReadLine, and reaped_ keeps Kill and Wait off a pid that was already
 * collected.
 */
#include "tests/engine/platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace engine::test {

ChildProcess::ChildProcess(std::vector<std::string> argv) {
  int pipeFds[2];
  // Close-on-exec keeps both pipe ends out of the child; the dup2 copy on its standard output
  // lacks that flag and survives the exec.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  output_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
  if (started() && !reaped_) {
    Kill(SIGKILL);
    Wait();
  }
  if (output_ >= 0) ::close(output_);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (const size_t end = buffered_.find('\n'); end != std::string::npos) {
      std::string line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return line;
    }
    // poll gets only what is left of the wait, so output that trickles in without a newline cannot
    // stretch the total.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{output_, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    char chunk[512];
    const ssize_t got = ::read(output_, chunk, sizeof chunk);
    if (got <= 0) return std::nullopt;
    buffered_.append(chunk, static_cast<size_t>(got));
  }
}

void ChildProcess::Kill(int signal) {
  if (started() && !reaped_) ::kill(pid_, signal);
}

int ChildProcess::Wait() {
  int status = 0;
  if (!started() || reaped_) return status;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
  return status;
}

bool RunToEnd(const std::vector<std::string>& argv) {
  ChildProcess child(argv);
  if (!child.started()) return false;
  const int status = child.Wait();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine::test
