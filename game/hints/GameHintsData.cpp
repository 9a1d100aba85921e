/*
 * Turns the JSON text of a hint table into GameHint entries and gathers faults instead of stopping
 * at the first one. Parse checks the root, hands each array element to ReadHintEntry with its
 * place, and appends the entries that come back, so file order is preserved. Only text that does
 * not parse or a root that is not an object gives a result without data. Find then searches the
 * entries from the front, which decides between duplicates.
 */
#include "game/hints/GameHintsData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

using com::Orblin::Verdanta::Core::ContentFault;

namespace {

// Same order as the texts array in ReadHintEntry, because the index found here selects the member
// to fill. "englishHint" is at index 1 and so lands in hint.englishHint; a new text field must be
// added to both.
constexpr std::string_view kHintTexts[] = {"videoClip", "englishHint", "arabicHint"};

// One entry, or none (with its faults) when it cannot be used.
std::optional<GameHint> ReadHintEntry(const nlohmann::json& entry, const std::string& place,
                                      const std::string& file, std::vector<ContentFault>& faults) {
  auto fault = [&](const std::string& where, const std::string& message) {
    faults.push_back({file, where, message});
  };
  if (!entry.is_object()) {
    fault(place, "a hint must be an object");
    return std::nullopt;
  }
  GameHint hint;
  const auto name = entry.find("gameLevelName");
  // The level name is the one field an entry cannot do without, as lookups go by it.
  if (name == entry.end() || !name->is_string()) {
    fault(place + "/gameLevelName", "missing, or not a string");
    return std::nullopt;
  }
  const auto level = ParseGameLevelName(name->get<std::string>());
  if (!level) {
    fault(place + "/gameLevelName", "unknown mini-game '" + name->get<std::string>() + "'");
    return std::nullopt;
  }
  hint.gameLevelName = *level;
  std::string* texts[] = {&hint.videoClip, &hint.englishHint, &hint.arabicHint};
  // Faults in this loop do not reject the entry: an unknown field is skipped and a text of the
  // wrong type leaves its member empty.
  for (const auto& [key, value] : entry.items()) {
    const auto known = std::find(std::begin(kHintTexts), std::end(kHintTexts), key);
    if (key == "gameLevelName") continue;
    if (known == std::end(kHintTexts)) {
      fault(place + "/" + key, "unknown field");
    } else if (!value.is_string()) {
      fault(place + "/" + key, "must be a string");
    } else {
      *texts[known - std::begin(kHintTexts)] = value.get<std::string>();
    }
  }
  return hint;
}

}  // namespace

GameHintsData::Result GameHintsData::Parse(const std::string& text, const std::string& fileName) {
  Result result;
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    result.faults.push_back({fileName, "byte " + std::to_string(error.byte),
                             std::string("not valid JSON: ") + error.what()});
    return result;
  }
  if (!root.is_object()) {
    result.faults.push_back({fileName, "", "must be a JSON object"});
    return result;
  }
  GameHintsData data;
  for (const auto& [key, value] : root.items()) {
    if (key != "gameHints") result.faults.push_back({fileName, key, "unknown field"});
  }
  // A missing or mistyped array is reported but still yields data, with an empty table.
  const auto hints = root.find("gameHints");
  if (hints == root.end() || !hints->is_array()) {
    result.faults.push_back({fileName, "gameHints", "missing, or not an array"});
  } else {
    for (size_t i = 0; i < hints->size(); ++i) {
      // Indices count from 0, so the third entry is reported as "gameHints/2".
      const std::string place = "gameHints/" + std::to_string(i);
      if (auto hint = ReadHintEntry((*hints)[i], place, fileName, result.faults)) {
        // Checked before the append, so that the entry does not find itself. The duplicate is
        // still stored, but Find stops at the earlier one.
        if (data.Find(hint->gameLevelName))
          result.faults.push_back({fileName, place + "/gameLevelName",
                                   "a second hint for " +
                                       std::string(GameLevelNameText(hint->gameLevelName)) +
                                       "; the first one is used"});
        data.gameHints.push_back(std::move(*hint));
      }
    }
  }
  result.data = std::move(data);
  return result;
}

// The pointer refers into gameHints and is no longer valid once that vector is reassigned or
// reallocates.
const GameHint* GameHintsData::Find(GameLevelName name) const {
  const auto hint = std::find_if(gameHints.begin(), gameHints.end(),
                                 [&](const GameHint& h) { return h.gameLevelName == name; });
  return hint == gameHints.end() ? nullptr : &*hint;
}
