#include "Options.h"

#include <cstdlib>

namespace quillora {
namespace {

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::optional<Options> Options::Parse(const std::vector<std::string>& arguments,
                                      std::string& error) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) {
        error = argument + " needs a value";
        return std::nullopt;
      }
      return arguments[++i];
    };
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--frames") {
      auto text = value();
      if (!text) return std::nullopt;
      char* end = nullptr;
      const long frames = std::strtol(text->c_str(), &end, 10);
      if (*end != '\0' || frames < 0) {
        error = "--frames needs a whole number of frames, not \"" + *text + "\"";
        return std::nullopt;
      }
      options.frames = frames;
    } else if (argument == "--scene") {
      auto text = value();
      if (!text) return std::nullopt;
      options.scene = *text;
    } else if (argument == "--data-dir") {
      auto text = value();
      if (!text) return std::nullopt;
      options.dataDir = *text;
    } else {
      error = "unknown option " + argument;
      return std::nullopt;
    }
  }
  return options;
}

std::string Options::Usage() {
  return "Usage: quillora [options]\n"
         "\n"
         "Quillora, a game in which young children learn the letters of the Coptic alphabet.\n"
         "\n"
         "Options:\n"
         "  --headless        run without a window or sound device\n"
         "  --frames N        run N frames, then exit\n"
         "  --scene NAME      start at the scene NAME instead of \"Start\"\n"
         "  --data-dir DIR    keep the settings store in DIR\n"
         "                    (default: $QUILLORA_DATA_DIR, else $XDG_DATA_HOME/quillora,\n"
         "                    else ~/.local/share/quillora)\n"
         "  --help            show this help\n";
}

std::filesystem::path DataDirectory(const Options& options) {
  if (options.dataDir) return *options.dataDir;
  if (auto dir = Environment("QUILLORA_DATA_DIR")) return *dir;
  if (auto dir = Environment("XDG_DATA_HOME")) return std::filesystem::path(*dir) / "quillora";
  if (auto home = Environment("HOME"))
    return std::filesystem::path(*home) / ".local/share/quillora";
  return std::filesystem::current_path() / "quillora-data";
}

}  // namespace quillora
