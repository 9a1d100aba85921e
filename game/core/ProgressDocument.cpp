/*
 * Turns the progress record into JSON text and back. Write builds the whole tree and dumps it;
 * Parse gives up on text it cannot read as an object, but past that point keeps what is usable.
 * Stats and a problem can therefore come back together, and callers have to look at both.
 */
#include "game/core/ProgressDocument.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "game/profiles/StoredDocument.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using Json = nlohmann::ordered_json;

// Joins problems with "; ", so one string can report several.
void Note(std::string& problem, const std::string& what) {
  if (!problem.empty()) problem += "; ";
  problem += what;
}

int ReadCount(const Json& level, const char* member, const std::string& place,
              std::string& problem) {
  auto it = level.find(member);
  if (it == level.end()) return 0;
  // The range is tested before get<int>() would narrow the value: 3000000000 is reported and read
  // as 0. So is 2.0, which JSON parsing stores as a float.
  if (!it->is_number_integer() || *it < std::numeric_limits<int>::min() ||
      *it > std::numeric_limits<int>::max()) {
    Note(problem, place + "." + member + " is not a whole number");
    return 0;
  }
  return it->get<int>();
}

}  // namespace

std::string ProgressDocument::VersionKey(std::string_view progressKey) {
  return StoredDocument::VersionKey(progressKey);
}

// ordered_json keeps members in insertion order, which carries the map's order into the text. Keys
// must be valid UTF-8, or dump() throws.
std::string ProgressDocument::Write(const CopticDatabase::Stats& stats) {
  Json map = Json::object();
  for (const auto& [key, stat] : stats.statsMap) {
    Json level = Json::object();
    level["collectedStars"] = stat.collectedStars;
    level["playCounter"] = stat.playCounter;
    map[key] = std::move(level);
  }
  Json document = Json::object();
  document["statsMap"] = std::move(map);
  return document.dump();
}

ProgressDocument::Result ProgressDocument::Parse(std::string_view text) {
  Result result;
  if (text.empty()) return result;
  // Checked on the raw text, before any tree is built from it.
  if (const std::optional<std::string> place = engine::FindJsonTooDeep(text)) {
    result.problem =
        "nested more than " + std::to_string(engine::kMaxJsonNesting) + " levels deep at " + *place;
    return result;
  }
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::exception& error) {
    // A parse error, or a number too large for a double.
    result.problem = std::string("not JSON: ") + error.what();
    return result;
  }
  if (document.is_null()) return result;
  if (!document.is_object()) {
    result.problem = "not a JSON object";
    return result;
  }
  CopticDatabase::Stats stats;
  auto map = document.find("statsMap");
  // The wrong kind of "statsMap" still yields stats, with an empty map, beside the problem.
  if (map != document.end() && !map->is_object()) {
    Note(result.problem, "\"statsMap\" is not an object");
  } else if (map != document.end()) {
    for (const auto& [key, level] : map->items()) {
      const std::string place = "statsMap." + key;
      if (!level.is_object()) {
        Note(result.problem, place + " is not an object");
        continue;
      }
      // Braces evaluate left to right, so problems are noted in member order. An entry "a" of
      // {"collectedStars":"3"} is kept as 0 and 0, with only collectedStars reported.
      stats.statsMap.Insert(key, {ReadCount(level, "collectedStars", place, result.problem),
                                  ReadCount(level, "playCounter", place, result.problem)});
    }
  }
  result.stats = std::move(stats);
  return result;
}

}  // namespace com::Orblin::Verdanta::Core
