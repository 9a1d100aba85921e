#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The JSON library copies, compares and prints nested values recursively, and so do the
// loaders that walk them: text that nests deeper than this is refused before it is parsed, so
// no file can exhaust the stack. Authored files nest fewer than 20 levels.
inline constexpr int kMaxJsonNesting = 100;

// "line L, column C" of the text's `count`th byte (counted from 1, as the JSON library reports
// a parse error).
std::string LineAndColumn(std::string_view text, std::size_t count);

// Where the text first opens more than kMaxJsonNesting lists and objects, as LineAndColumn
// gives it; nothing when it never does. Brackets inside strings do not count.
std::optional<std::string> FindJsonTooDeep(std::string_view text);

}  // namespace engine
