#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillora {

// What the command line asked for.
struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool help = false;
  // Frames to run before exiting; none runs until the game quits.
  std::optional<long> frames;
  std::string scene = "Start";
  std::optional<std::filesystem::path> dataDir;
  // Searched for assets before all other folders.
  std::optional<std::filesystem::path> assetsDir;
  // Where to write the last frame as a PNG; needs a number of frames.
  std::optional<std::filesystem::path> screenshot;
  // Input recorded to, or replayed from, a file.
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;

  // Parses argv; on a bad option returns nothing and fills `error`.
  static std::optional<Options> Parse(const std::vector<std::string>& arguments,
                                      std::string& error);
  static std::string Usage();
};

// Where settings are saved: --data-dir, else $QUILLORA_DATA_DIR, else
// $XDG_DATA_HOME/quillora, else ~/.local/share/quillora.
std::filesystem::path DataDirectory(const Options& options);

// Where assets are found, in this order: --assets, else $QUILLORA_ASSETS; the data installed
// beside the program in `programFolder` (../share/games/quillora); then, for developers, the
// build's generated assets and the source tree's.
std::vector<std::filesystem::path> AssetRoots(
    const Options& options, const std::optional<std::filesystem::path>& programFolder);

}  // namespace quillora
