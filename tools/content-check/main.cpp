// content-check: loads the content file and prints every fault as "FILE: PLACE: message".
// Exit status: 0 when the content is sound, 1 when it has faults, 2 on a usage error.
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/ContentLoader.h"
#include "tools/content-check/ContentChecker.h"
#include "tools/content-check/FontLocator.h"
#include "tools/content-check/GlyphCoverage.h"

namespace {

using com::Orblin::Verdanta::Core::ContentLoader;
using quillora::tools::ContentChecker;
using quillora::tools::FontLocator;
using quillora::tools::GlyphCoverage;

constexpr const char* kUsage =
    "usage: content-check --content FILE [--assets DIR]... [--no-assets] [--font LANG=FILE]...\n"
    "  --content FILE    the content file (assets/content/coptic.json)\n"
    "  --assets DIR      an asset root searched for pictures, clips, sprites, textures, meshes\n"
    "  --no-assets       check asset paths but not whether the files exist\n"
    "  --font LANG=FILE  a font for texts of LANG (COP, EN, AR); repeat for a fallback chain.\n"
    "                    Without it the Noto fonts are found through fontconfig.\n";

// Fonts are grouped by language, and each vector keeps command-line order, so repeating --font for
// one language extends its chain in the order given.
struct Arguments {
  std::string content;
  ContentChecker::Options options;
  std::map<std::string, std::vector<std::string>> fonts;
};

// Fills arguments from left to right and returns false at the first argument it can't use, which
// makes main print the usage text. Repeating --content keeps the last file, while --assets
// accumulates roots.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // A value flag that comes last fails its own test and drops to the final else, so argv is not
    // read past its end.
    const bool hasValue = i + 1 < argc;
    if (flag == "--content" && hasValue) {
      arguments.content = argv[++i];
    } else if (flag == "--assets" && hasValue) {
      arguments.options.assetRoots.emplace_back(argv[++i]);
    } else if (flag == "--no-assets") {
      arguments.options.checkAssetFiles = false;
    } else if (flag == "--font" && hasValue) {
      const std::string value = argv[++i];
      const auto equals = value.find('=');
      // Splits at the first '=', so the file path may itself contain one. "COP=a.ttf" has equals
      // at 3 and gives "COP" and "a.ttf"; "=a.ttf" and "COP=" are refused.
      if (equals == std::string::npos || equals == 0 || equals + 1 == value.size()) {
        return false;
      }
      arguments.fonts[value.substr(0, equals)].push_back(value.substr(equals + 1));
    } else {
      return false;
    }
  }
  // Catches both a missing --content and an empty value for it.
  return !arguments.content.empty();
}

bool LoadFonts(const Arguments& arguments, GlyphCoverage& glyphs) {
  std::set<std::string> given;
  std::string error;
  for (const auto& [language, chain] : arguments.fonts) {
    given.insert(language);
    for (const std::string& file : chain) {
      if (!glyphs.AddFont(language, file, error)) {
        std::cerr << "content-check: " << error << "\n";
        return false;
      }
    }
  }
  // Runs even when --font was used; given tells it which languages the command line already
  // covered.
  if (!FontLocator::AddDefaultFonts(glyphs, given, error)) {
    std::cerr << "content-check: " << error << "; or pass --font\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    std::cerr << kUsage;
    return 2;
  }
  GlyphCoverage glyphs;
  // Fonts load before the content, so a font failure exits with 2 and prints no content faults.
  if (!LoadFonts(arguments, glyphs)) {
    return 2;
  }
  const ContentLoader::Result loaded = ContentLoader::Load(arguments.content);
  auto faults = loaded.faults;
  // Without a database only the loader's faults are reported. With one, the checker's faults are
  // added after them, even if loading already found some.
  if (loaded.database) {
    const ContentChecker checker(arguments.content, arguments.options, glyphs);
    const auto found = checker.Check(*loaded.database);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  for (const auto& fault : faults) {
    std::cout << fault.ToString() << "\n";
  }
  return faults.empty() ? 0 : 1;
}
