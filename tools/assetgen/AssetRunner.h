#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <vector>

#include "AssetJob.h"

namespace assetgen {

struct RunSummary {
  std::size_t total = 0;
  std::size_t changed = 0;  // attempted because their inputs changed or their file was missing
  std::size_t failed = 0;
};

// Makes the jobs whose inputs changed since the last run (per the manifest in the output folder)
// or whose file is gone, on a few threads, printing "assetgen: <kind> <file> (n of N)" for each.
// A failed job is reported and left out of the manifest, so the next run tries it again; the
// others are still recorded.
class AssetRunner {
 public:
  AssetRunner(std::filesystem::path outputFolder, unsigned threads, std::ostream& log);

  RunSummary Run(const std::vector<AssetJob>& jobs);

 private:
  std::filesystem::path outputFolder_;
  unsigned threads_;
  std::ostream& log_;
};

}  // namespace assetgen
