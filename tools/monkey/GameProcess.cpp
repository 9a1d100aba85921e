/*
 * Starts a program with posix_spawn, sends its output to a log file, and polls until it exits or
 * its time is up, when it is killed.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace monkey {

GameProcess::Outcome GameProcess::Run(const std::vector<std::string>& arguments,
                                      const std::filesystem::path& log, double timeoutSeconds) {
  std::vector<char*> argv;
  // The pointers borrow the strings' storage, so `arguments` must stay unchanged until the spawn.
  // Its first element is the program's path; PATH is not searched.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the order added, so stderr is duplicated from a stdout that already points
  // to the log.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Outcome outcome;
  if (spawned != 0) return outcome;
  outcome.started = true;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      outcome.timedOut = true;
      kill(child, SIGKILL);
      // Reaps the killed child so that no zombie remains, and fills `status`: SIGKILL is 9, giving
      // 137 below.
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

}  // namespace monkey
