// An animator controller file, parsed with the engine's animatable properties known.
#include "FuzzInput.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RegisterAnimationComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The entry point runs once per input, so the registration sits in a static initialiser that
  // runs only on the first call.
  static const bool registered = (engine::RegisterAnimationComponents(), true);
  (void)registered;
  const auto controller =
      engine::AnimatorController::Parse(quillora::fuzz::Text(data, size), "fuzz.json");
  if (!controller) return 0;
  for (const auto& clip : controller->clips) {
    for (const auto& track : clip.tracks) {
      // Evaluating at half the clip's length exercises the key lookup of each curve that was
      // parsed.
      for (const auto& curve : track.curves) curve.Evaluate(clip.length / 2);
    }
  }
  return 0;
}
