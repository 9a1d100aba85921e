#include "engine/input/InputRecorder.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/math/Random.h"

namespace engine {

InputRecorder* InputRecorder::Install(World& world, const std::filesystem::path& file) {
  if (InputRecorder* existing = world.FindService<InputRecorder>()) return existing;
  std::ofstream out(file, std::ios::trunc);
  // Chance in the game (shuffles, scatters) must come out the same when this is replayed.
  const uint64_t seed = Random::ClockSeed();
  Random::Shared().Seed(seed);
  out << InputRecording::kHeader << '\n' << InputRecording::FormatSeed(seed) << '\n';
  if (!out.flush()) {
    Log::Error("Cannot write the input recording " + file.string());
    return nullptr;
  }
  auto recorder = std::make_shared<InputRecorder>(world, file, std::move(out));
  InputRecorder* result = recorder.get();
  world.SetService(recorder);
  world.Service<Input>().SetEventObserver(
      [recorder](const InputEvent& event) { recorder->Record(event); });
  Log::Info("Recording input to " + file.string());
  return result;
}

InputRecorder::InputRecorder(World& world, std::filesystem::path file, std::ofstream out)
    : world_(world),
      file_(std::move(file)),
      out_(std::move(out)),
      firstFrame_(world.clock().frameCount()) {}

void InputRecorder::Record(const InputEvent& event) {
  // Events take effect in the input phase, after the clock has counted the frame.
  const int64_t frame = world_.clock().frameCount() - firstFrame_ - 1;
  out_ << InputRecording::FormatLine({frame, event}) << '\n';
  // A full disk must not pass for a complete recording.
  if (!out_.flush() && !writeFailed_) {
    writeFailed_ = true;
    Log::Error("Writing the input recording " + file_.string() + " failed; it stops here");
  }
  ++eventCount_;
}

}  // namespace engine
