#include "LayerRules.h"

#include <algorithm>
#include <sstream>

namespace quillora::layering {
namespace {

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// "| a | b |" -> {"a", "b"}, without backticks.
std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells;
  std::string cell;
  // The first pipe is dropped so that no empty cell comes before the first name. A pipe that ends
  // the line adds no cell, as getline finds nothing after it.
  std::istringstream in{std::string(line.substr(1))};
  while (std::getline(in, cell, '|')) {
    std::erase(cell, '`');
    cells.push_back(Trim(cell));
  }
  return cells;
}

std::vector<std::string> Names(const std::string& list) {
  std::vector<std::string> names;
  std::string name;
  std::istringstream in(list);
  while (std::getline(in, name, ',')) names.push_back(Trim(name));
  return names;
}

bool IsRulesHeader(const std::vector<std::string>& cells) {
  return cells.size() >= 2 && (cells.front() == "module" || cells.front() == "folder") &&
         cells.back() == "uses";
}

}  // namespace

LayerRules LayerRules::Parse(std::string_view markdown,
                             const std::function<bool(const std::string&)>& isFolder) {
  LayerRules rules;
  bool inTable = false;
  std::istringstream in{std::string(markdown)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with('|')) {
      inTable = false;
      continue;
    }
    const std::vector<std::string> cells = Cells(line);
    if (!inTable) {
      inTable = IsRulesHeader(cells);
      continue;
    }
    if (cells.front().starts_with("---")) continue;
    const std::string& module = cells.front();
    std::vector<std::string> uses;
    for (const std::string& name : Names(cells.back())) {
      const bool rooted = name.starts_with("engine/") || name.starts_with("game/");
      const std::string full = rooted ? name : TopFolder(module) + "/" + name;
      const std::string folder = full.ends_with("/*") ? full.substr(0, full.size() - 2) : full;
      if (isFolder(folder)) uses.push_back(full);
    }
    rules.AddRow(module, uses);
  }
  return rules;
}

void LayerRules::AddRow(const std::string& module, const std::vector<std::string>& uses) {
  // The first row wins: a second one leaves uses_ and rows_ as they were.
  if (uses_.contains(module)) {
    problems_.push_back(module + " has two rows");
    return;
  }
  // The entry is made before the loop, so contains() is already true for the row itself; hence the
  // separate test for a row that uses itself.
  std::vector<std::string>& kept = uses_[module];
  for (const std::string& use : uses) {
    // Only rows above count, so the rules can hold no cycle.
    if (uses_.contains(use) && use != module) {
      kept.push_back(use);
    } else {
      problems_.push_back(module + " uses " + use + ", which is not a row above it");
    }
  }
  rows_.push_back(module);
}

std::string LayerRules::RowOf(const std::string& module) const {
  if (uses_.contains(module)) return module;
  const size_t slash = module.rfind('/');
  if (slash == std::string::npos) return "";
  const std::string pattern = module.substr(0, slash) + "/*";
  return uses_.contains(pattern) ? pattern : "";
}

const std::vector<std::string>& LayerRules::Uses(const std::string& module) const {
  static const std::vector<std::string> kNone;
  const auto it = uses_.find(RowOf(module));
  return it == uses_.end() ? kNone : it->second;
}

std::string LayerRules::ModuleOf(std::string_view path) const {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return "";
  std::string folder(path.substr(0, slash));
  if (!RowOf(folder).empty()) return folder;
  // Below a top folder, a folder without a row of its own belongs to the one it lies in; a new
  // folder right under engine/ or game/ needs a row.
  for (size_t cut = folder.rfind('/'); cut != std::string::npos; cut = folder.rfind('/')) {
    folder.resize(cut);
    if (folder.find('/') == std::string::npos) return "";
    if (!RowOf(folder).empty()) return folder;
  }
  return "";
}

bool LayerRules::MayInclude(const std::string& from, const std::string& to) const {
  if (from == to) return true;
  const std::vector<std::string>& reachable = Reachable(RowOf(from));
  const auto reaches = [&](const std::string& row) {
    return std::find(reachable.begin(), reachable.end(), row) != reachable.end();
  };
  return reaches(to) || reaches(RowOf(to));
}

const std::vector<std::string>& LayerRules::Reachable(const std::string& row) const {
  if (const auto it = reachable_.find(row); it != reachable_.end()) return it->second;
  std::vector<std::string> reachable;
  for (const std::string& use : Uses(row)) {
    reachable.push_back(use);
    // The reference stays valid while other calls add entries, as std::map never moves its
    // elements. A row reached in two ways is listed twice, which does not matter to a membership
    // test.
    const std::vector<std::string>& below = Reachable(use);
    reachable.insert(reachable.end(), below.begin(), below.end());
  }
  return reachable_[row] = std::move(reachable);
}

std::string LayerRules::TopFolder(std::string_view module) {
  return std::string(module.substr(0, module.find('/')));
}

}  // namespace quillora::layering
