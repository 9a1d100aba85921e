#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillora {

// What the command line asked for.
struct Options {
  bool headless = false;
  bool help = false;
  // Frames to run before exiting; none runs until the game quits.
  std::optional<long> frames;
  std::string scene = "Start";
  std::optional<std::filesystem::path> dataDir;

  // Parses argv; on a bad option returns nothing and fills `error`.
  static std::optional<Options> Parse(const std::vector<std::string>& arguments,
                                      std::string& error);
  static std::string Usage();
};

// Where settings are saved: --data-dir, else $QUILLORA_DATA_DIR, else
// $XDG_DATA_HOME/quillora, else ~/.local/share/quillora.
std::filesystem::path DataDirectory(const Options& options);

}  // namespace quillora
