#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct ProcessResult {
  int exitCode = 0;  // -1 when the program died from a signal
  std::string errorOutput;
};

class Subprocess {
 public:
  // Runs a program found on PATH with exactly these arguments, no shell in between: content text
  // goes into argv as it is. Standard output is discarded and standard error collected. Throws
  // std::runtime_error when the program cannot be started.
  static ProcessResult Run(const std::vector<std::string>& argv);
};

}  // namespace assetgen
