#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace engine {

class World;
struct InputEvent;

// Writes every input event that takes effect to a recording file (see InputRecording), line by
// line as the game runs, so a crash keeps what came before it.
class InputRecorder {
 public:
  // Starts recording the world's input into `file`; nothing (and an error logged) when the file
  // cannot be written. A world already recording goes on into its own file.
  static InputRecorder* Install(World& world, const std::filesystem::path& file);

  InputRecorder(World& world, std::filesystem::path file, std::ofstream out);
  int64_t eventCount() const { return eventCount_; }

 private:
  void Record(const InputEvent& event);

  World& world_;
  std::filesystem::path file_;
  std::ofstream out_;
  int64_t firstFrame_;
  int64_t eventCount_ = 0;
  bool writeFailed_ = false;
};

}  // namespace engine
