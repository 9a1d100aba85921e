#pragma once

#include <string>

namespace engine {

class FieldReader;

// A clip named by its path under the asset roots, as scene data and content records hold it;
// the audio system loads it when it is first played. An empty path is no clip.
struct AudioClipRef {
  std::string path;

  bool empty() const { return path.empty(); }
  bool operator==(const AudioClipRef&) const = default;
};

// Authored as a string: "clips/click.wav".
void ReadField(FieldReader& reader, AudioClipRef& clip);

}  // namespace engine
