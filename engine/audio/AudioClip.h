#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A decoded sound, owned by the audio system and shared by every source that plays it.
class AudioClip {
 public:
  using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  // `samples` is empty for the null device, which only keeps the length.
  AudioClip(std::string path, double length, Samples samples);

  // As authored: relative to the asset roots.
  const std::string& path() const { return path_; }
  double length() const { return length_; }
  Mix_Chunk* samples() const { return samples_.get(); }

 private:
  std::string path_;
  double length_;
  Samples samples_;
};

}  // namespace engine
