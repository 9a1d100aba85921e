/*
 * Converts input recordings to and from text, one event or seed to a line. Parse splits each line
 * into words, handles seed lines itself and gives the rest to ParseLine; a line that fails is
 * logged with its number and skipped, so one bad line does not lose the others. Accepted entries
 * stay in frame order, and FormatLine writes the layout that ParseLine reads.
 */
#include "engine/input/InputRecording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Serves both writing and reading, so the names agree. A kind without a row would be written as
// "?", which ParseLine rejects.
constexpr std::array<std::pair<Kind, std::string_view>, 6> kKindNames{{
    {Kind::PointerDown, "down"},
    {Kind::PointerMove, "move"},
    {Kind::PointerUp, "up"},
    {Kind::PointerCancel, "cancel"},
    {Kind::KeyDown, "keydown"},
    {Kind::KeyUp, "keyup"},
}};

// Decides the layout of a line: three words for a key event, five for a pointer event.
bool IsKey(Kind kind) {
  return kind == Kind::KeyDown || kind == Kind::KeyUp;
}

std::string_view KindName(Kind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return "?";
}

std::optional<Kind> KindFromName(std::string_view name) {
  for (const auto& [kind, n] : kKindNames)
    if (n == name) return kind;
  return std::nullopt;
}

// The words are views into the line and are valid only while it is unchanged. Counting "\r" as a
// blank lets files with Windows line endings parse.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    // For the last word the search finds nothing and returns npos, which is cut back to the line's
    // length.
    const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// A whole word as a number, or nothing.
template <class T>
std::optional<T> Number(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" yields 12 with the end short
  // of the word and is refused. A value out of range sets the error.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars also accepts "inf" and "nan", which are no use as positions.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

std::string FormatFloat(float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// The entry a line describes, or the reason it describes none.
std::optional<InputRecording::Entry> ParseLine(const std::vector<std::string_view>& words,
                                               std::string& error) {
  InputRecording::Entry entry;
  // Needs at least one word; Parse has already skipped blank lines.
  const std::optional<int64_t> frame = Number<int64_t>(words[0]);
  if (!frame || *frame < 0) {
    error = "frame \"" + std::string(words[0]) + "\" is not a frame number";
    return std::nullopt;
  }
  entry.frame = *frame;
  const std::optional<Kind> kind = words.size() > 1 ? KindFromName(words[1]) : std::nullopt;
  if (!kind) {
    error = "expected an event (down, move, up, cancel, keydown, keyup) after the frame";
    return std::nullopt;
  }
  entry.event.kind = *kind;
  if (IsKey(*kind)) {
    // The word count must match exactly, so a line with something extra at its end is refused, not
    // partly read.
    const std::optional<int> key = words.size() == 3 ? Number<int>(words[2]) : std::nullopt;
    if (!key) {
      error = "a key event takes one keycode";
      return std::nullopt;
    }
    entry.event.key = *key;
    return entry;
  }
  const std::optional<int> pointer = words.size() == 5 ? Number<int>(words[2]) : std::nullopt;
  const std::optional<float> x = words.size() == 5 ? Number<float>(words[3]) : std::nullopt;
  const std::optional<float> y = words.size() == 5 ? Number<float>(words[4]) : std::nullopt;
  // A negative id is refused because Input takes a negative primary pointer to mean none.
  if (!pointer || *pointer < 0 || !x || !y) {
    error = "a pointer event takes a pointer id and a position x y";
    return std::nullopt;
  }
  entry.event.pointer = *pointer;
  entry.event.position = Vec2(*x, *y);
  return entry;
}

}  // namespace

// Gives nothing only when the file cannot be opened; a file whose lines are all bad still gives a
// recording, without entries.
std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Log::Error("Cannot read the input recording " + file.string());
    return std::nullopt;
  }
  return Parse(in, file.string());
}

InputRecording InputRecording::Parse(std::istream& in, std::string_view fileName) {
  InputRecording recording;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    std::string error;
    if (words[0] == "seed") {
      const std::optional<uint64_t> seed =
          words.size() == 2 ? Number<uint64_t>(words[1]) : std::nullopt;
      if (seed) {
        // With several seed lines the last valid one counts.
        recording.seed_ = *seed;
      } else {
        Log::Error(std::string(fileName) + ":" + std::to_string(number) +
                   ": a seed line takes one whole number; line skipped");
      }
      continue;
    }
    std::optional<Entry> entry = ParseLine(words, error);
    // Equal frames are fine and keep their order in the file. After an entry for frame 7, another
    // 7 is accepted, while a 6 is skipped and the next line is still compared with 7.
    if (entry && !recording.entries_.empty() && entry->frame < recording.entries_.back().frame) {
      error = "frame " + std::to_string(entry->frame) + " comes after frame " +
              std::to_string(recording.entries_.back().frame);
      entry.reset();
    }
    if (!entry) {
      Log::Error(std::string(fileName) + ":" + std::to_string(number) + ": " + error +
                 "; line skipped");
      continue;
    }
    recording.entries_.push_back(*entry);
  }
  return recording;
}

std::string InputRecording::FormatSeed(uint64_t seed) {
  return "seed " + std::to_string(seed);
}

// A pointer going down at (100.5, 40) in frame 12 becomes "12 down 0 100.5 40" for pointer 0; key
// 32 pressed then becomes "12 keydown 32".
std::string InputRecording::FormatLine(const Entry& entry) {
  std::ostringstream line;
  line << entry.frame << ' ' << KindName(entry.event.kind);
  if (IsKey(entry.event.kind)) {
    line << ' ' << entry.event.key;
  } else {
    line << ' ' << entry.event.pointer << ' ' << FormatFloat(entry.event.position.x) << ' '
         << FormatFloat(entry.event.position.y);
  }
  return line.str();
}

}  // namespace engine
