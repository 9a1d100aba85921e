#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

// Sounds through SDL_mixer, one mixer channel per voice. Opening tries the system's sound
// device and falls back to SDL's dummy driver (which plays in real time into nothing), so a
// machine without sound runs the game the same way.
class MixerAudioDevice : public AudioDevice {
 public:
  // nullptr when not even the dummy driver opens; the reason is logged.
  static std::unique_ptr<MixerAudioDevice> Open();
  ~MixerAudioDevice() override;

  std::unique_ptr<AudioClip> Load(std::string_view bytes, const std::string& path,
                                  std::string& error) override;
  Voice Start(const AudioClip& clip, bool loop, float gain, float pitch) override;
  void SetGain(Voice voice, float gain) override;
  void Stop(Voice voice) override;
  bool Playing(Voice voice) const override;
  float Gain(Voice voice) const override;
  void Advance(double) override {}

 private:
  MixerAudioDevice();
  int FreeChannel();
  // The clip's samples at `pitch`, made once per clip and hundredth of a pitch; the clip's own
  // samples at pitch 1 or when the mixer's format is not 16-bit.
  Mix_Chunk* SamplesAt(const AudioClip& clip, float pitch);
  // The voice's channel while the voice still owns it, else -1.
  int ChannelOf(Voice voice) const;

  // Bumped each time a channel starts a voice: a voice id is its channel and generation.
  std::vector<uint32_t> generations_;
  double bytesPerSecond_ = 0;
  uint16_t format_ = 0;
  int channels_ = 0;
  std::map<std::pair<const AudioClip*, int>, AudioClip::Samples> pitched_;
};

}  // namespace engine
