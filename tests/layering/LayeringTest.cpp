/*
 * Checks the module tables of docs/engine.md against the quoted includes of the sources and
 * against the libraries CMake links. Each check collects its disagreements as lines of text and
 * expects none, so one run shows them all. Where missing input would leave nothing to complain
 * about, a further expectation asks for a minimum of rows or a known library. The first two tests
 * try the parser on small tables written in place, without the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LayerRules.h"

namespace quillora::layering {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUILLORA_SOURCE_DIR;

// A file that cannot be opened reads as empty text, not as an error, so callers must notice
// missing input themselves.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

LayerRules TreeRules() {
  return LayerRules::Parse(ReadFile(kSource / "docs/engine.md"), [](const std::string& name) {
    return fs::is_directory(kSource / name);
  });
}

std::string Join(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += "\n  " + line;
  return joined;
}

// Every quoted include of every source file under engine/ and game/ that breaks the rules.
std::vector<std::string> IncludeViolations(const LayerRules& rules) {
  // Group 1 is the path between the quotes; includes in angle brackets do not match. The backslash
  // before the last quote keeps the bracket and quote from ending the raw string early.
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]*)\")");
  std::vector<std::string> violations;
  for (const char* top : {"engine", "game"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource / top)) {
      const fs::path extension = entry.path().extension();
      if (extension != ".h" && extension != ".cpp") continue;
      // ModuleOf splits at forward slashes, which generic_string gives on every platform.
      const std::string file = fs::relative(entry.path(), kSource).generic_string();
      const std::string from = rules.ModuleOf(file);
      // One line covers the whole file: without a module to include from, none of its includes can
      // be judged.
      if (from.empty()) {
        violations.push_back(file + ": its folder has no row");
        continue;
      }
      std::istringstream lines(ReadFile(entry.path()));
      std::string line;
      for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string included = match[1];
        // The path is looked up as if it started at the source root. A bare "X.h", even one in the
        // same folder, has no slash and so no module, and is reported.
        const std::string to = rules.ModuleOf(included);
        const std::string place = file + ":" + std::to_string(number) + " includes " + included;
        if (to.empty()) {
          violations.push_back(place + ", which is in no module (includes start at the root)");
        } else if (!rules.MayInclude(from, to)) {
          violations.push_back(place + ": " + from + " may not use " + to);
        }
      }
    }
  }
  return violations;
}

// What CMake links, written at configure time: "folder: linked folders" for each library of
// engine/ and game/.
std::map<std::string, std::set<std::string>> CMakeLinks() {
  std::map<std::string, std::set<std::string>> links;
  std::istringstream lines(ReadFile(QUILLORA_LAYERING_LIBRARIES));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line.substr(line.find(':') + 1));
    // Indexing makes an entry even for a library that links nothing, so it is still checked for a
    // row and for uses it does not link.
    std::set<std::string>& linked = links[line.substr(0, line.find(':'))];
    for (std::string word; words >> word;) linked.insert(word);
  }
  return links;
}

bool Names(const std::vector<std::string>& uses, const std::string& row) {
  return std::find(uses.begin(), uses.end(), row) != uses.end();
}

// A library links the libraries of its own top folder that its row names (all of them, for a
// row of its own), and of the other top folder only what its row may include.
std::vector<std::string> LinkDisagreements(
    const LayerRules& rules, const std::map<std::string, std::set<std::string>>& libraries) {
  std::vector<std::string> problems;
  for (const auto& [folder, linked] : libraries) {
    const std::string row = rules.RowOf(folder);
    if (row.empty()) {
      problems.push_back(folder + " has a library but no row");
      continue;
    }
    const std::string top = LayerRules::TopFolder(folder);
    const std::vector<std::string>& uses = rules.Uses(folder);
    for (const std::string& module : linked) {
      const bool named = Names(uses, module) || Names(uses, rules.RowOf(module));
      // Within one top folder a link must be named: engine/render linking engine/math is reported
      // if its row names only core. Across top folders reach is enough: game/kit may link
      // engine/math if its uses lead there.
      if (LayerRules::TopFolder(module) == top ? !named : !rules.MayInclude(folder, module))
        problems.push_back(folder + " links " + module + ", which its row does not use");
    }
    if (row != folder) continue;
    // Now the other direction: a use in the same top folder must be linked, unless CMake lists no
    // library for it.
    for (const std::string& module : uses) {
      if (LayerRules::TopFolder(module) == top && libraries.contains(module) &&
          !linked.contains(module))
        problems.push_back(folder + " uses " + module + ", which its library does not link");
    }
  }
  return problems;
}

TEST(LayerRules, FollowUsesDownTheTablesAndKeepSiblingsApart) {
  // std and OpenGL ES are not in this set, so they drop out without a problem. game/minigames
  // stands here without its star, as Parse removes that before asking.
  const std::set<std::string> folders = {"engine/math",    "engine/core", "engine/render",
                                         "engine/physics", "game/core",   "game/kit",
                                         "game/minigames"};
  const LayerRules rules =
      LayerRules::Parse(R"(
| module | what it gives | uses |
|---|---|---|
| `engine/math` | numbers | std |
| `engine/core` | objects | math |
| `engine/render` | pictures | core, OpenGL ES |
| `engine/physics` | bodies | core |

| folder | what it holds | uses |
|---|---|---|
| `game/core` | the controller | engine/render |
| `game/kit` | pieces | core |
| `game/minigames/*` | each mini-game | kit |
| `game` | registration | core, minigames/* |
)",
                        [&](const std::string& name) { return folders.contains(name); });
  EXPECT_TRUE(rules.problems().empty()) << Join(rules.problems());
  EXPECT_EQ(rules.Uses("engine/render"), (std::vector<std::string>{"engine/core"}));
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"engine/render", "engine/render", true}, {"engine/render", "engine/core", true},
      {"engine/render", "engine/math", true},   {"engine/render", "engine/physics", false},
      {"engine/core", "engine/render", false},  {"game/kit", "engine/math", true},
      {"game/kit", "engine/physics", false},    {"game/core", "game/kit", false},
      {"engine/render", "game/core", false},    {"game", "game/kit", true},
      {"game/minigames/a", "game/kit", true},   {"game/minigames/a", "game/minigames/b", false},
      {"game", "game/minigames/a", true},       {"game/kit", "game/minigames/a", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules.MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
  EXPECT_EQ(rules.ModuleOf("game/core/sub/Deep.h"), "game/core");
  EXPECT_EQ(rules.ModuleOf("game/minigames/a/sub/X.h"), "game/minigames/a");
  EXPECT_EQ(rules.ModuleOf("game/minigames/X.h"), "") << "the shared folder has no row";
  EXPECT_EQ(rules.ModuleOf("game/Register.h"), "game");
  EXPECT_EQ(rules.ModuleOf("game/newfolder/Thing.h"), "") << "a new folder needs a row";
  EXPECT_EQ(rules.ModuleOf("Thing.h"), "");
}

TEST(LayerRules, ARowUsesOnlyRowsAboveIt) {
  // Every name passes as a folder here, so the problems come from the rows alone. The second
  // engine/render row is refused whole, and its use of core is not looked at.
  const LayerRules rules = LayerRules::Parse(R"(
| module | what it gives | uses |
|---|---|---|
| `engine/core` | objects | render |
| `engine/render` | pictures | core, render |
| `engine/render` | again | core |
)",
                                             [](const std::string&) { return true; });
  EXPECT_EQ(rules.problems(), (std::vector<std::string>{
                                  "engine/core uses engine/render, which is not a row above it",
                                  "engine/render uses engine/render, which is not a row above it",
                                  "engine/render has two rows"}));
  // A refused use is left out of the rules as well as reported.
  EXPECT_FALSE(rules.MayInclude("engine/core", "engine/render"));
}

TEST(Layering, TheTablesOfTheDocsAreWellFormed) {
  const LayerRules rules = TreeRules();
  EXPECT_TRUE(rules.problems().empty()) << Join(rules.problems());
  // Text without a recognised table has no problems either, so the count shows that rows were
  // really read.
  EXPECT_GT(rules.rows().size(), 30u);
}

TEST(Layering, EveryIncludeIsOfAModuleItsModuleMayUse) {
  const std::vector<std::string> violations = IncludeViolations(TreeRules());
  EXPECT_TRUE(violations.empty()) << "docs/engine.md forbids:" << Join(violations);
}

TEST(Layering, CMakeLinksWhatTheTablesSay) {
  const auto libraries = CMakeLinks();
  // Stops here when the list is missing, as an empty map would give no disagreements and pass.
  ASSERT_TRUE(libraries.contains("engine/core")) << "no list of libraries from CMake";
  const std::vector<std::string> problems = LinkDisagreements(TreeRules(), libraries);
  EXPECT_TRUE(problems.empty()) << "CMake and docs/engine.md disagree:" << Join(problems);
}

}  // namespace
}  // namespace quillora::layering
