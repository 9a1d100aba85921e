/*
 * Turns a component's play, stop and volume calls into voices of the world's audio system.
 * Starting a sound requires an enabled source, an installed system and a loadable clip, checked in
 * that order. Only the voice of the source's own clip is remembered in voice_; one-shots are
 * tracked by the system alone. Setters that affect loudness store the value first and then ask the
 * system to recompute the gains of sounding voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem* AudioSource::system() const {
  AudioSystem* system = world().FindService<AudioSystem>();
  // Static, so the error is logged once for all sources together, not once per source.
  static bool warned = false;
  if (!system && !warned) {
    warned = true;
    Log::Error("AudioSource on '" + object().Path() + "': no audio system is installed");
  }
  return system;
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Debug(std::string("AudioSource.") + what + " on '" + object().Path() +
             "' ignored: the source is disabled");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  AudioSystem* audio = system();
  if (!audio) return;
  // The old voice is stopped and forgotten before the clip is looked up, so if the lookup fails
  // the source is silent and isPlaying is false.
  audio->StopVoice(voice_);
  voice_ = AudioDevice::kNoVoice;
  if (const AudioClip* clip = audio->Clip(clip_, Describe()))
    voice_ = audio->Start(*this, *clip, loop_, false, 1.0f);
}

void AudioSource::Stop() {
  voice_ = AudioDevice::kNoVoice;
  // Looks the service up directly instead of through system(), so stopping or disabling a source
  // without an audio system logs no error.
  if (AudioSystem* audio = world().FindService<AudioSystem>()) audio->StopAll(*this);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  AudioSystem* audio = system();
  if (!audio) return;
  // The returned voice is dropped, which is why isPlaying ignores one-shots; StopAll still finds
  // them by their source. A scale above 1 is passed on, and AudioSystem::GainOf limits the final
  // gain.
  if (const AudioClip* loaded = audio->Clip(clip, Describe()))
    audio->Start(*this, *loaded, false, true, std::max(volumeScale, 0.0f));
}

bool AudioSource::isPlaying() const {
  const AudioSystem* audio = world().FindService<AudioSystem>();
  return audio && audio->Playing(voice_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioSystem* audio = world().FindService<AudioSystem>()) audio->RefreshGains(*this);
}

// SetPitch stores its argument unchecked and scene data is bound to pitch_ itself, so the limits
// are applied on reading: 10 gives 4 and 0 gives 0.25.
float AudioSource::pitch() const {
  // NaN falls to the lowest pitch rather than through the clamp.
  return pitch_ > kMinimumPitch ? std::min(pitch_, kMaximumPitch) : kMinimumPitch;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (AudioSystem* audio = world().FindService<AudioSystem>()) audio->RefreshGains(*this);
}

void AudioSource::SetGroup(std::string group) {
  group_ = std::move(group);
  if (AudioSystem* audio = world().FindService<AudioSystem>()) audio->RefreshGains(*this);
}

void AudioSource::OnEnable() {
  if (playOnEnable_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

// A friend of AudioSource, since the fields are bound to its private members.
void RegisterAudioComponents() {
  ComponentRegistry::Global()
      .Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip_, "path of the clip under the asset roots")
      .Field("volume", &AudioSource::volume_, "0 to 1")
      .Field("mute", &AudioSource::mute_, "silent, but playing on")
      .Field("pitch", &AudioSource::pitch_, "speed and height of what it plays; 1 as recorded")
      .Field("loop", &AudioSource::loop_, "the clip starts over when it ends")
      .Field("playOnEnable", &AudioSource::playOnEnable_, "plays whenever the source is enabled")
      .Field("group", &AudioSource::group_, "mixer group: \"Music\" or \"Effects\"")
      .Handler("Play", &AudioSource::Play)
      .Handler("Stop", &AudioSource::Stop);
}

}  // namespace engine
