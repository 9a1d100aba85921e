#pragma once

#include <map>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing, but keeps time: clips are checked and measured when loaded (WAV and Ogg
// Vorbis), and each voice runs for its clip's length as the frames pass, so code that waits
// for a sound to end behaves as with a real device, frame for frame.
class NullAudioDevice : public AudioDevice {
 public:
  std::unique_ptr<AudioClip> Load(std::string_view bytes, const std::string& path,
                                  std::string& error) override;
  Voice Start(const AudioClip& clip, bool loop, float gain, float pitch) override;
  void SetGain(Voice voice, float gain) override;
  void Stop(Voice voice) override;
  bool Playing(Voice voice) const override;
  float Gain(Voice voice) const override;
  void Advance(double seconds) override;

 private:
  struct Playback {
    double length;
    double position;
    bool loop;
    float gain;
  };

  std::map<Voice, Playback> voices_;
  Voice nextVoice_ = 1;
};

}  // namespace engine
