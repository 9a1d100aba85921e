// assetgen: generates the game's pictures, letter art, meshes, voices and sounds from the content
// database, and the toy models' prefabs and meshes. Incremental: a second run with unchanged
// inputs makes nothing.
//
//   assetgen --content assets/content/coptic.json --out build/default/generated
//            [--recordings assets/recordings] [--models assets/models] [--jobs N]

#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "AssetPlan.h"
#include "AssetRunner.h"
#include "FontLocator.h"

namespace {

struct Options {
  std::filesystem::path content;
  std::filesystem::path out;
  std::filesystem::path recordings;
  std::filesystem::path models;
  // hardware_concurrency() may return 0 when the count is unknown, so the default is held to at
  // least one job.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
};

constexpr const char* kUsage =
    "usage: assetgen --content FILE --out FOLDER [--recordings FOLDER] [--models FOLDER] "
    "[--jobs N]\n";

// Reads the arguments as pairs of flag and value, and returns false on an unknown flag, a flag
// with no value after it, or a missing --content or --out. A repeated flag keeps its last value,
// and options may be partly filled when the result is false.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (flag == "--content") {
      options.content = value;
    } else if (flag == "--out") {
      options.out = value;
    } else if (flag == "--recordings") {
      options.recordings = value;
    } else if (flag == "--models") {
      options.models = value;
    } else if (flag == "--jobs") {
      // atoi gives 0 for text that is not a number, so "abc", "0" and "-3" all end up as one job.
      options.jobs = static_cast<unsigned>(std::max(1, std::atoi(value)));
    } else {
      return false;
    }
  }
  // Climbs two folders from the content file: assets/content/coptic.json gives assets, hence
  // assets/recordings and assets/models unless those flags were given.
  const std::filesystem::path assets = options.content.parent_path().parent_path();
  if (options.recordings.empty()) options.recordings = assets / "recordings";
  if (options.models.empty()) options.models = assets / "models";
  return !options.content.empty() && !options.out.empty();
}

}  // namespace

// The exit status is 2 for a bad command line, 1 when a standard exception stops the run or a job
// fails, and 0 otherwise.
int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    const assetgen::ContentFile content = assetgen::ContentFile::Load(options.content);
    const assetgen::AssetSources sources{assetgen::FontLocator::Find("Noto Sans Coptic"),
                                         assetgen::FontLocator::Find("Noto Color Emoji"),
                                         options.recordings, options.models};
    const auto jobs = assetgen::AssetPlan::Build(content, sources);
    const auto summary = assetgen::AssetRunner(options.out, options.jobs, std::cout).Run(jobs);
    return summary.failed == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "assetgen: error: " << error.what() << '\n';
    return 1;
  }
}
