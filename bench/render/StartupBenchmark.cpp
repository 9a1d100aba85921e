#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs `arguments` to its end once per iteration, its error output thrown away.
void RunEachIteration(benchmark::State& state, std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}

// Runs the game to its first presented frame and back out, as a player's start-up would.
// SDL_VIDEODRIVER=offscreen stands in for a display.
void BM_StartToFirstFrame(benchmark::State& state) {
  const auto dataDir =
      std::filesystem::temp_directory_path() / ("quillora-startup-" + std::to_string(::getpid()));
  RunEachIteration(
      state, {QUILLORA_BINARY, "--headless", "--frames", "1", "--data-dir", dataDir.string()});
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The floor beside it: the same window and context, one cleared frame.
void BM_FloorToFirstFrame(benchmark::State& state) {
  RunEachIteration(state, {QUILLORA_FLOOR_BINARY, "--headless", "--frames", "1"});
}
BENCHMARK(BM_FloorToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
