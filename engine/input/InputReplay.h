#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/input/InputRecording.h"

namespace engine {

class Input;
class World;

// Plays a recording back: each event is queued so that it takes effect in the same frame,
// counted from the first frame run after Install, as when it was recorded.
class InputReplay {
 public:
  // A world already replaying goes on with its own recording.
  static InputReplay& Install(World& world, InputRecording recording);

  InputReplay(World& world, InputRecording recording);
  // Every event has been queued.
  bool finished() const { return next_ == recording_.entries().size(); }
  // The frame of the last recorded event (-1 for an empty recording).
  int64_t lastFrame() const;

 private:
  // Queues the events of the frame that runs after the current one.
  void QueueFrame(int64_t frame);

  World& world_;
  Input& input_;
  InputRecording recording_;
  int64_t firstFrame_;
  size_t next_ = 0;
};

}  // namespace engine
