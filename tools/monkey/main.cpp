// monkey: plays seeded random input through the real game and checks that nothing broke.
//
//   monkey [--seeds A-B] [--starts fresh,progress,mid-level] [--frames N] [--jobs N]
//          [--out DIR] [--timeout SECONDS] [--game PROGRAM] [--keep]
//
// Each seed is played from each start; a failed run keeps its folder (input.rec, game.log,
// data/) under --out and names it, and --keep keeps every run's. Exit status: 0 when every run was
// clean, 1 when one was not, 2 on a usage error.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "MonkeyRun.h"
#include "game/core/ContentLoader.h"

namespace {

namespace fs = std::filesystem;
using monkey::MonkeyRun;
using monkey::Start;

constexpr const char* kUsage =
    "usage: monkey [--seeds A-B] [--starts fresh,progress,mid-level] [--frames N] [--jobs N]\n"
    "              [--out DIR] [--timeout SECONDS] [--game PROGRAM] [--keep]\n";

// Holds the defaults that ParseArguments overwrites flag by flag: with no flags, seeds 1 to 5 from
// three starts make 15 runs.
struct Arguments {
  uint64_t firstSeed = 1;
  uint64_t lastSeed = 5;
  std::vector<Start> starts = {Start::Fresh, Start::Progress, Start::MidLevel};
  // hardware_concurrency may return 0 when the count is unknown, and 1 / 2 is 0 as well, so the
  // max keeps at least one worker; 8 hardware threads give 4.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency() / 2);
  fs::path out = fs::temp_directory_path() / "quillora-monkey";
  bool keep = false;
  MonkeyRun::Options run;
};

// Replaces the default list rather than adding to it. One unknown name rejects the whole list, and
// an empty text yields no names and is rejected at the end.
bool ParseStarts(const std::string& text, std::vector<Start>& starts) {
  starts.clear();
  std::stringstream list(text);
  for (std::string name; std::getline(list, name, ',');) {
    const Start all[] = {Start::Fresh, Start::Progress, Start::MidLevel};
    const auto found = std::find_if(std::begin(all), std::end(all),
                                    [&](Start start) { return name == monkey::StartName(start); });
    if (found == std::end(all)) return false;
    starts.push_back(*found);
  }
  return !starts.empty();
}

// Walks the arguments as flag and value pairs, hence the step of 2. Returning false makes main
// print the usage and exit with 2.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--keep") {
      arguments.keep = true;
      // This flag takes no value, so stepping back one makes the loop's step of 2 land on the very
      // next argument.
      --i;
      continue;
    }
    // A flag in last place has no value to read.
    if (i + 1 == argc) return false;
    const std::string value = argv[i + 1];
    char* end = nullptr;
    if (flag == "--seeds") {
      arguments.firstSeed = std::strtoull(value.c_str(), &end, 10);
      // "3-7" stops the first parse at the dash and reads 7 after it; a plain "4" becomes the
      // range 4 to 4. Both parses leave their stopping point in end, so the one check below
      // catches trailing text in either form, and also a reversed range such as "7-3".
      arguments.lastSeed = *end == '-' ? std::strtoull(end + 1, &end, 10) : arguments.firstSeed;
      if (*end != '\0' || arguments.lastSeed < arguments.firstSeed) return false;
    } else if (flag == "--starts") {
      if (!ParseStarts(value, arguments.starts)) return false;
    } else if (flag == "--frames") {
      arguments.run.frames = std::strtoll(value.c_str(), &end, 10);
      if (*end != '\0' || arguments.run.frames <= 0) return false;
    } else if (flag == "--jobs") {
      arguments.jobs = static_cast<unsigned>(std::max(1L, std::strtol(value.c_str(), &end, 10)));
    } else if (flag == "--timeout") {
      arguments.run.timeoutSeconds = std::strtod(value.c_str(), &end);
    } else if (flag == "--out") {
      arguments.out = value;
    } else if (flag == "--game") {
      arguments.run.game = value;
    } else {
      return false;
    }
  }
  return true;
}

// The level keys in play order and the progress key, as the game finds them in its content.
bool ReadContent(MonkeyRun::Options& run) {
  const auto loaded = com::Orblin::Verdanta::Core::ContentLoader::Load(
      QUILLORA_SOURCE_DIR "/assets/content/coptic.json");
  if (!loaded.ok()) return false;
  for (const auto& [key, level] : loaded.database->levels) run.levels.push_back(key);
  run.progressKey = loaded.database->name;
  // The lambda takes unsigned char because toupper is undefined for negative values, which a plain
  // char can hold.
  std::transform(run.progressKey.begin(), run.progressKey.end(), run.progressKey.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return true;
}

// Links the monkey taps open nothing: an xdg-open of its own comes first on the game's PATH, so
// no browser starts on the desk and a machine without one logs no error.
bool QuietLinks(const fs::path& out) {
  std::error_code error;
  fs::create_directories(out / "bin", error);
  const fs::path opener = out / "bin/xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
  // The script needs its execute bit to be found through PATH. This call also sets error when the
  // file is not there, so a folder or script that could not be created is caught by the check
  // below.
  fs::permissions(opener, fs::perms::owner_all, error);
  if (error || !fs::exists(opener)) return false;
  const char* path = std::getenv("PATH");
  ::setenv("PATH", ((out / "bin").string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
  return true;
}

}  // namespace

// Environment changes all come before the workers start, since setenv is not safe beside threads
// that read the environment. The SDL drivers are set without overwriting, so a caller's own choice
// wins, while ASAN_OPTIONS is replaced when the build defines it.
int main(int argc, char** argv) {
  Arguments arguments;
  // Set before parsing so that --game can replace it.
  arguments.run.game = QUILLORA_GAME;
  arguments.run.levelRecording = QUILLORA_SOURCE_DIR "/tests/fixtures/level-one.rec";
  if (!ParseArguments(argc, argv, arguments)) {
    std::cerr << kUsage;
    return 2;
  }
  if (!ReadContent(arguments.run)) {
    std::cerr << "monkey: the content file does not load cleanly\n";
    return 1;
  }
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!QuietLinks(arguments.out)) {
    std::cerr << "monkey: cannot write into " << arguments.out.string() << "\n";
    return 1;
  }
#ifdef QUILLORA_PROGRAM_ASAN_OPTIONS
  ::setenv("ASAN_OPTIONS", QUILLORA_PROGRAM_ASAN_OPTIONS, 1);
#endif

  struct Job {
    uint64_t seed;
    Start start;
  };
  std::vector<Job> jobs;
  for (uint64_t seed = arguments.firstSeed; seed <= arguments.lastSeed; ++seed) {
    for (Start start : arguments.starts) jobs.push_back({seed, start});
  }
  // Index of the next job to take. The atomic increment hands each index to one worker only, and
  // jobs is no longer changed once they start, so it is read without a lock.
  std::atomic<size_t> next{0};
  std::atomic<size_t> failed{0};
  std::mutex output;
  const auto work = [&] {
    // A worker ends when the index it draws is past the last job; next may therefore finish above
    // jobs.size().
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const Job& job = jobs[i];
      const std::string name = std::to_string(job.seed) + "-" + monkey::StartName(job.start);
      const fs::path folder = arguments.out / name;
      const auto begun = std::chrono::steady_clock::now();
      const MonkeyRun::Result result = MonkeyRun(arguments.run, job.seed, job.start, folder).Play();
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
      // Taken only after the run has finished, so games play in parallel while the report lines of
      // one run stay together.
      const std::scoped_lock lock(output);
      std::cout << "monkey: seed " << job.seed << " " << monkey::StartName(job.start) << ": "
                << result.events << " events, " << static_cast<int>(seconds + 0.5) << " s: ";
      // An empty problem list is what counts as a clean run; only then may the folder be deleted,
      // as a failed one is needed to look into the failure.
      if (result.problems.empty()) {
        std::cout << "clean\n";
        if (!arguments.keep) fs::remove_all(folder);
      } else {
        ++failed;
        std::cout << "FAILED, kept in " << folder.string() << "\n";
        for (const std::string& problem : result.problems) std::cout << "  " << problem << "\n";
      }
      // Shows each result as it comes, even when the output goes to a pipe or file.
      std::cout << std::flush;
    }
  };
  {
    // The jthread destructors join at the end of this block, so failed has its final value when
    // the summary and exit status read it.
    std::vector<std::jthread> workers;
    // Starts no more workers than there are jobs: 8 allowed workers and 3 jobs give 3 threads.
    for (unsigned t = 0; t < std::min<size_t>(arguments.jobs, jobs.size()); ++t)
      workers.emplace_back(work);
  }
  std::cout << "monkey: " << jobs.size() - failed << " of " << jobs.size() << " runs clean\n";
  return failed == 0 ? 0 : 1;
}
