#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sounds go: the SDL mixer, or the null device of tests and silent runs. A voice is one
// playing of a clip; its id is never reused, so a finished voice stays finished.
class AudioDevice {
 public:
  using Voice = int64_t;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioDevice() = default;

  // Decodes a clip file's bytes; nullptr with `error` set when it cannot. `path` is the
  // authored name.
  virtual std::unique_ptr<AudioClip> Load(std::string_view bytes, const std::string& path,
                                          std::string& error) = 0;
  // kNoVoice when nothing could start. `gain` is linear, 0 to 1. `pitch` plays the clip that
  // much faster, and higher: 2 is an octave up in half the time.
  virtual Voice Start(const AudioClip& clip, bool loop, float gain, float pitch) = 0;
  virtual void SetGain(Voice voice, float gain) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool Playing(Voice voice) const = 0;
  // The gain the voice plays at; 0 when it is not playing.
  virtual float Gain(Voice voice) const = 0;
  // Real time passed; a device without its own clock moves its voices on by it.
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine
