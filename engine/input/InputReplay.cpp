#include "engine/input/InputReplay.h"

#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace engine {

InputReplay& InputReplay::Install(World& world, InputRecording recording) {
  if (InputReplay* existing = world.FindService<InputReplay>()) return *existing;
  if (recording.seed()) Random::Shared().Seed(*recording.seed());
  auto replay = std::make_shared<InputReplay>(world, std::move(recording));
  InputReplay& result = *replay;
  world.SetService(replay);
  // At the end of each frame the next frame's events are queued, so they take effect in its
  // input phase, whatever order the input hooks run in.
  world.AddPhaseHook(FramePhase::EndOfFrame, [replay] {
    replay->QueueFrame(replay->world_.clock().frameCount() - replay->firstFrame_);
  });
  return result;
}

InputReplay::InputReplay(World& world, InputRecording recording)
    : world_(world),
      input_(world.Service<Input>()),
      recording_(std::move(recording)),
      firstFrame_(world.clock().frameCount()) {
  QueueFrame(0);
}

int64_t InputReplay::lastFrame() const {
  return recording_.entries().empty() ? -1 : recording_.entries().back().frame;
}

void InputReplay::QueueFrame(int64_t frame) {
  const auto& entries = recording_.entries();
  while (next_ < entries.size() && entries[next_].frame <= frame) {
    input_.Queue(entries[next_].event);
    ++next_;
  }
}

}  // namespace engine
