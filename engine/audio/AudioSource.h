#pragma once

#include <string>
#include <utility>

#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays clips from an object. Changing the clip never restarts or cuts what is playing: the
// next Play uses it. Muting silences without stopping, so unmuting picks the sound up where it
// is. Everything the source plays stops when it is disabled or destroyed, and a disabled
// source plays nothing.
class AudioSource : public Component {
 public:
  // Plays the clip from the start, replacing what this source's clip was playing.
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Plays `clip` once over whatever else plays, at `volumeScale` × the volume; Stop ends it
  // too, but it does not count for isPlaying.
  void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);
  // The source's own clip (Play) is sounding, muted or not.
  bool isPlaying() const;

  const AudioClipRef& clip() const { return clip_; }
  void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // 0 to 1.
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  static constexpr float kMinimumPitch = 0.25f;
  static constexpr float kMaximumPitch = 4.0f;
  // Speed and height of what the source starts playing from now on: 1 as recorded, 2 an
  // octave higher in half the time. Kept within kMinimumPitch and kMaximumPitch, authored or
  // set.
  float pitch() const;
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  bool playOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
  // The mixer group whose volume applies (AudioSystem::kEffectsGroup unless set).
  const std::string& group() const { return group_; }
  void SetGroup(std::string group);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterAudioComponents();

  // The world's audio system; nullptr (logged once) when none is installed.
  AudioSystem* system() const;
  bool CanPlay(const char* what) const;

  AudioClipRef clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  bool playOnEnable_ = false;
  std::string group_{"Effects"};
  AudioDevice::Voice voice_ = AudioDevice::kNoVoice;
};

// Registers AudioSource for scene data; AudioSystem::Install calls it.
void RegisterAudioComponents();

}  // namespace engine
