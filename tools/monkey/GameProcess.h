#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace monkey {

// The game run as a program: its arguments as given (no shell), its output into a log file, and
// a time limit after which it is killed.
class GameProcess {
 public:
  struct Outcome {
    bool started = false;
    bool timedOut = false;
    // The exit status, or 128 + the signal that ended it.
    int status = -1;
  };

  static Outcome Run(const std::vector<std::string>& arguments, const std::filesystem::path& log,
                     double timeoutSeconds);
};

}  // namespace monkey
