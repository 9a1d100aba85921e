/*
 * Starts a program, collects what it writes to standard error and reports how it ended. Run builds
 * the argument array, spawns the child with its streams redirected by SpawnActions, drains the
 * pipe with ReadAll and only then waits for the exit status.
 */
#include "Subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace assetgen {
namespace {

class SpawnActions {
 public:
  explicit SpawnActions(int errorPipeWrite) {
    posix_spawn_file_actions_init(&actions_);
    // A child that reads its input gets end of file at once instead of waiting on the terminal.
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions_, errorPipeWrite, STDERR_FILENO);
  }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
      // An interrupted read is retried; any other error ends the loop with the text gathered so
      // far.
      text.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return text;
    }
  }
}

}  // namespace

ProcessResult Subprocess::Run(const std::vector<std::string>& argv) {
  if (argv.empty()) throw std::invalid_argument("no program to run");
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // Close-on-exec, so children started at the same time by other threads do not hold our pipe
  // open; dup2 clears the flag on the child's own stderr.
  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe");
  pid_t pid = 0;
  int spawned = 0;
  {
    const SpawnActions actions(errorPipe[1]);
    spawned = posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ);
  }
  // The parent's write end must go before ReadAll, or the pipe would never report end of file.
  close(errorPipe[1]);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (spawned != 0) {
    close(errorPipe[0]);
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
  }
  ProcessResult result;
  // Reading comes before waitpid because a child blocked on a full pipe would never exit.
  result.errorOutput = ReadAll(errorPipe[0]);
  close(errorPipe[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace assetgen
