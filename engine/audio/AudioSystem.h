#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlay.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;
class World;

// The world's sound: loads clips by path from the asset store (once each), plays audio sources
// on the device, and holds the mixer groups' volumes in decibels. The device opens when the
// first clip is needed. In null mode (tests) nothing is heard, voices still run for their
// clips' lengths, and every play is recorded.
class AudioSystem {
 public:
  struct Options {
    bool nullDevice = false;
  };

  static constexpr std::string_view kMusicGroup = "Music";
  static constexpr std::string_view kEffectsGroup = "Effects";
  // At or below this a group is silent.
  static constexpr float kSilentDb = -80.0f;
  static constexpr float kMaximumDb = 20.0f;

  static AudioSystem& Install(World& world, Options options);
  AudioSystem(World& world, Options options);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The loaded clip, or nullptr when it is missing or unreadable (logged once per path, naming
  // `asker`).
  const AudioClip* Clip(const AudioClipRef& clip, std::string_view asker);

  // A mixer group's volume, kSilentDb to kMaximumDb; groups never set are at 0 dB.
  void SetVolumeDb(std::string_view group, float db);
  float VolumeDb(std::string_view group) const;
  // -80 dB and below is 0, 0 dB is 1, each 20 dB a factor of ten.
  static float DbToGain(float db);

  bool nullDevice() const { return options_.nullDevice; }
  // Null mode: every play started so far, in order. Empty with a real device.
  const std::vector<AudioPlay>& plays() const { return plays_; }
  // Plays of `clipPath` (on `source` when given).
  int PlayCount(std::string_view clipPath, const AudioSource* source = nullptr) const;
  void ClearPlays() { plays_.clear(); }
  // Voices sounding now, one-shots included.
  size_t playingCount() const { return voices_.size(); }
  // What the source's own clip is heard at now (0 when it is not playing).
  float Gain(const AudioSource& source) const;

  // For AudioSource.
  AudioDevice::Voice Start(AudioSource& source, const AudioClip& clip, bool loop, bool oneShot,
                           float volumeScale);
  bool Playing(AudioDevice::Voice voice) const;
  void StopVoice(AudioDevice::Voice voice);
  void StopAll(const AudioSource& source);
  void RefreshGains(const AudioSource& source);

 private:
  struct ActiveVoice {
    AudioDevice::Voice id;
    Ref<AudioSource> source;
    float volumeScale;
    bool oneShot;
  };

  AudioDevice& device();
  float GainOf(const ActiveVoice& voice) const;
  void RefreshGains(const std::function<bool(const ActiveVoice&)>& which);
  // Moves the device's clock on and forgets voices that have ended.
  void Update();

  World& world_;
  Options options_;
  std::unique_ptr<AudioDevice> device_;
  // After the device, so the clips go first.
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  std::vector<ActiveVoice> voices_;
  std::map<std::string, float, std::less<>> groupDb_;
  std::vector<AudioPlay> plays_;
};

}  // namespace engine
