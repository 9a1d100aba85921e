#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Input events with the frame each took effect in, as a text file. Frame 0 is the first frame
// run after recording (or replay) began. One event a line, frames never decreasing:
//
//   # comments and blank lines are skipped
//   seed 1234              the shared random generator's seed, so chance replays too
//   12 down 0 640 360      frame, pointer down|move|up|cancel, pointer id, x, y
//   30 keydown 32          frame, keydown|keyup, SDL keycode
//
// Positions are engine screen pixels (bottom left, y up) written so that they read back
// exactly.
class InputRecording {
 public:
  struct Entry {
    int64_t frame = 0;
    InputEvent event;
  };

  // Reads a recording; every bad line is logged as FILE:LINE: problem and skipped. Nothing when
  // the file cannot be read.
  static std::optional<InputRecording> Load(const std::filesystem::path& file);
  static InputRecording Parse(std::istream& in, std::string_view fileName);
  static std::string FormatLine(const Entry& entry);
  static constexpr std::string_view kHeader = "# quillora input recording: frame event ...";

  void Add(Entry entry) { entries_.push_back(entry); }
  const std::vector<Entry>& entries() const { return entries_; }
  // The seed the recording started with; nothing for a recording without one.
  std::optional<uint64_t> seed() const { return seed_; }
  void SetSeed(uint64_t seed) { seed_ = seed; }
  static std::string FormatSeed(uint64_t seed);

 private:
  std::vector<Entry> entries_;
  std::optional<uint64_t> seed_;
};

}  // namespace engine
