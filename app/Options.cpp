/*
 * Turns the command line into an Options value and works out the folders the program reads and
 * writes. Parse walks the arguments once, looking each up in a table of plain flags and then in a
 * table of options that take a value, and stops at the first bad one with a message in `error`.
 * DataDirectory and AssetRoots then combine the parsed options with environment variables, an
 * explicit option winning over its variable.
 */
#include "Options.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace quillora {
namespace {

// A variable that is set but empty counts as unset, so callers fall through to their next choice
// instead of building a path from an empty string.
std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<Options> Options::Parse(const std::vector<std::string>& arguments,
                                      std::string& error) {
  Options options;
  // Both tables point into the local `options`, so a match writes straight to the result and the
  // tables must not outlive this call. Two spellings may share one target, as --help and -h do.
  const std::map<std::string, bool*> flags = {{"--help", &options.help},
                                              {"-h", &options.help},
                                              {"--headless", &options.headless},
                                              {"--fullscreen", &options.fullscreen}};
  // Options that take a value; each returns false (with `error` set) for a bad one.
  const std::map<std::string, std::function<bool(const std::string&)>> valued = {
      {"--frames",
       [&](const std::string& text) {
         char* end = nullptr;
         const long frames = std::strtol(text.c_str(), &end, 10);
         // strtol leaves `end` at the first character it could not use: "12x" stops at 'x' and is
         // refused, while "12" stops at the terminator. Empty text also stops at the terminator,
         // hence its own test. Zero is accepted here.
         if (text.empty() || *end != '\0' || frames < 0) {
           error = "--frames needs a whole number of frames, not \"" + text + "\"";
           return false;
         }
         options.frames = frames;
         return true;
       }},
      {"--scene", [&](const std::string& text) { return (options.scene = text, true); }},
      {"--data-dir", [&](const std::string& text) { return (options.dataDir = text, true); }},
      {"--assets", [&](const std::string& text) { return (options.assetsDir = text, true); }},
      {"--screenshot", [&](const std::string& text) { return (options.screenshot = text, true); }},
      {"--record", [&](const std::string& text) { return (options.record = text, true); }},
      {"--replay", [&](const std::string& text) { return (options.replay = text, true); }}};

  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (auto flag = flags.find(argument); flag != flags.end()) {
      *flag->second = true;
    } else if (auto option = valued.find(argument); option != valued.end()) {
      if (i + 1 >= arguments.size()) {
        error = argument + " needs a value";
        return std::nullopt;
      }
      // The increment consumes the value, so the loop does not read it as an option; even a value
      // starting with dashes is taken as it stands. When an option is repeated, the last value
      // wins.
      if (!option->second(arguments[++i])) return std::nullopt;
    } else {
      error = "unknown option " + argument;
      return std::nullopt;
    }
  }
  // The last frame is only known when the run has an end.
  if (options.screenshot && (!options.frames || *options.frames == 0)) {
    error = "--screenshot needs --frames N with at least one frame";
    return std::nullopt;
  }
  return options;
}

std::string Options::Usage() {
  return "Usage: quillora [options]\n"
         "\n"
         "Quillora, a game in which young children learn the letters of the Coptic alphabet.\n"
         "\n"
         "Options:\n"
         "  --headless        run without a window or sound device (silent audio; drawn\n"
         "                    with offscreen OpenGL only for --screenshot; SDL_VIDEODRIVER\n"
         "                    and SDL_AUDIODRIVER still win)\n"
         "  --fullscreen      fill the screen instead of opening a 1280x720 window\n"
         "  --frames N        run N frames, then exit\n"
         "  --screenshot FILE write the last of the N frames to FILE as a PNG\n"
         "  --scene NAME      start at the scene NAME instead of \"Start\"\n"
         "  --record FILE     write the player's input to FILE as it is played\n"
         "  --replay FILE     play the input recorded in FILE instead of the player's\n"
         "  --data-dir DIR    keep the settings store in DIR\n"
         "                    (default: $QUILLORA_DATA_DIR, else $XDG_DATA_HOME/quillora,\n"
         "                    else ~/.local/share/quillora)\n"
         "  --assets DIR      look for the game's assets in DIR first (default:\n"
         "                    $QUILLORA_ASSETS), then beside the installed program\n"
         "  --help            show this help\n";
}

std::filesystem::path DataDirectory(const Options& options) {
  if (options.dataDir) return *options.dataDir;
  if (auto dir = Environment("QUILLORA_DATA_DIR")) return *dir;
  // The shared data folder gets a subfolder of its own, whereas the two choices above are used
  // exactly as given.
  if (auto dir = Environment("XDG_DATA_HOME")) return std::filesystem::path(*dir) / "quillora";
  if (auto home = Environment("HOME"))
    return std::filesystem::path(*home) / ".local/share/quillora";
  // Reached only when no option is given and all three variables are unset or empty.
  return std::filesystem::current_path() / "quillora-data";
}

// The order of the list is the order of preference. With `programFolder` /usr/games the installed
// entry becomes /usr/share/games/quillora; the ".." is resolved on the text alone, without
// touching the disk.
std::vector<std::filesystem::path> AssetRoots(
    const Options& options, const std::optional<std::filesystem::path>& programFolder) {
  std::vector<std::filesystem::path> roots;
  if (options.assetsDir) {
    roots.push_back(*options.assetsDir);
  } else if (auto dir = Environment("QUILLORA_ASSETS")) {
    roots.push_back(*dir);
  }
  // The program is installed in PREFIX/games, its data in PREFIX/share/games/quillora.
  if (programFolder)
    roots.push_back((*programFolder / "../share/games/quillora").lexically_normal());
  // These two paths are fixed at build time and added unconditionally, so the list is never empty.
  roots.push_back(QUILLORA_GENERATED_DIR);
  roots.push_back(QUILLORA_ASSET_DIR);
  return roots;
}

}  // namespace quillora
