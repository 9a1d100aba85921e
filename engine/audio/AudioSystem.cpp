/*
 * Loads clips, starts voices for audio sources and turns source and group volumes into one gain
 * per voice. A source gets a clip from Clip and passes it to Start, which lists the voice in
 * voices_; volume changes then walk that list and push new gains to the device. Update, hooked
 * into the Input phase, advances the device and drops ended voices. A voice is listed only after
 * the device has started it, so a non-empty list implies that device_ exists, and the loops over
 * voices_ rely on this.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem& AudioSystem::Install(World& world, Options options) {
  RegisterAudioComponents();
  auto system = std::make_shared<AudioSystem>(world, std::move(options));
  AudioSystem& result = *system;
  world.SetService(system);
  // The hook shares ownership, so installing again cannot leave it pointing at a freed system.
  world.AddPhaseHook(FramePhase::Input, [system] { system->Update(); });
  return result;
}

AudioSystem::AudioSystem(World& world, Options options)
    : world_(world), options_(std::move(options)) {
  // Null mode gets its device at once; otherwise device_ stays null until device() is first
  // called, so methods that may run earlier check for it.
  if (options_.nullDevice) device_ = std::make_unique<NullAudioDevice>();
}

AudioSystem::~AudioSystem() {
  // Voices are stopped here, before the members are destroyed, while the clips they play still
  // exist.
  for (const ActiveVoice& voice : voices_) device_->Stop(voice.id);
}

AudioDevice& AudioSystem::device() {
  if (!device_) device_ = MixerAudioDevice::Open();
  // Without any driver the game goes on silently, with sounds still taking their time.
  if (!device_) device_ = std::make_unique<NullAudioDevice>();
  return *device_;
}

const AudioClip* AudioSystem::Clip(const AudioClipRef& clip, std::string_view asker) {
  if (clip.empty()) return nullptr;
  if (auto it = clips_.find(clip.path); it != clips_.end()) return it->second.get();
  // The map entry is made before loading, so a failure leaves a null entry that the lookup above
  // returns next time, without another read or message. The reference stays valid because map
  // nodes do not move.
  std::unique_ptr<AudioClip>& loaded = clips_[clip.path];
  const auto asset = world_.Service<AssetStore>().Read(clip.path, {"Audio clip", clip.path, asker});
  if (!asset) return nullptr;
  std::string error;
  loaded = device().Load(asset->bytes, clip.path, error);
  if (!loaded) Log::Error("Audio clip " + asset->source + ": " + error);
  return loaded.get();
}

void AudioSystem::SetVolumeDb(std::string_view group, float db) {
  // NaN is turned away first because clamp would let it through into the gains.
  if (std::isnan(db)) {
    Log::Error("Mixer group " + std::string(group) + " set to NaN dB; left as it was");
    return;
  }
  const float clamped = std::clamp(db, kSilentDb, kMaximumDb);
  if (auto it = groupDb_.find(group); it != groupDb_.end()) {
    it->second = clamped;
  } else {
    groupDb_.emplace(std::string(group), clamped);
  }
  // Voices already sounding in this group take the new volume at once; the others are left alone.
  RefreshGains([this, group](const ActiveVoice& voice) {
    return voice.source && voice.source->group() == group;
  });
}

float AudioSystem::VolumeDb(std::string_view group) const {
  auto it = groupDb_.find(group);
  return it == groupDb_.end() ? 0.0f : it->second;
}

float AudioSystem::DbToGain(float db) {
  // The formula alone would give 0.0001 at -80 dB, so true silence needs its own case. Above it,
  // -20 dB gives 0.1 and 20 dB gives 10.
  if (db <= kSilentDb) return 0.0f;
  return std::pow(10.0f, std::min(db, kMaximumDb) / 20.0f);
}

int AudioSystem::PlayCount(std::string_view clipPath, const AudioSource* source) const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlay& play) {
    return play.clip == clipPath && (!source || play.source.address() == source);
  }));
}

float AudioSystem::Gain(const AudioSource& source) const {
  for (const ActiveVoice& voice : voices_) {
    // One-shots are skipped, as they have their own volume scale and are not the source's own
    // clip.
    if (!voice.oneShot && voice.source.address() == &source) return device_->Gain(voice.id);
  }
  return 0.0f;
}

float AudioSystem::GainOf(const ActiveVoice& voice) const {
  const AudioSource* source = voice.source.get();
  if (!source || source->mute()) return 0.0f;
  // With volume 0.5, scale 1 and a group at -20 dB the gain is 0.05. At 20 dB the product is 5 and
  // is cut to 1, so boosting a group only raises voices that are below full gain.
  return std::clamp(source->volume() * voice.volumeScale * DbToGain(VolumeDb(source->group())),
                    0.0f, 1.0f);
}

AudioDevice::Voice AudioSystem::Start(AudioSource& source, const AudioClip& clip, bool loop,
                                      bool oneShot, float volumeScale) {
  // Filled in before the id is known, because GainOf needs the source and scale to work out the
  // starting gain.
  ActiveVoice voice{AudioDevice::kNoVoice, Ref<AudioSource>(source), volumeScale, oneShot};
  voice.id = device().Start(clip, loop, GainOf(voice), source.pitch());
  if (voice.id == AudioDevice::kNoVoice) return voice.id;
  voices_.push_back(voice);
  // Tests the option rather than the device's type, so a null device used as a fallback records no
  // plays and the list does not grow during a game.
  if (options_.nullDevice)
    plays_.push_back(
        {clip.path(), voice.source, oneShot, loop, source.pitch(), world_.clock().frameCount()});
  return voice.id;
}

bool AudioSystem::Playing(AudioDevice::Voice voice) const {
  return voice != AudioDevice::kNoVoice && device_ && device_->Playing(voice);
}

void AudioSystem::StopVoice(AudioDevice::Voice voice) {
  if (voice == AudioDevice::kNoVoice || !device_) return;
  device_->Stop(voice);
  // Removed right away rather than at the next Update, so playingCount is correct immediately.
  std::erase_if(voices_, [voice](const ActiveVoice& active) { return active.id == voice; });
}

void AudioSystem::StopAll(const AudioSource& source) {
  std::erase_if(voices_, [&](const ActiveVoice& voice) {
    // Matches by address and takes in one-shots as well as the source's own clip.
    if (voice.source.address() != &source) return false;
    device_->Stop(voice.id);
    return true;
  });
}

void AudioSystem::RefreshGains(const AudioSource& source) {
  RefreshGains([&source](const ActiveVoice& voice) { return voice.source.address() == &source; });
}

void AudioSystem::RefreshGains(const std::function<bool(const ActiveVoice&)>& which) {
  for (const ActiveVoice& voice : voices_) {
    if (which(voice)) device_->SetGain(voice.id, GainOf(voice));
  }
}

void AudioSystem::Update() {
  if (!device_) return;
  // Unscaled time keeps sounds running at normal speed when the game's time scale changes.
  // Advancing before the sweep lets voices that end in this step leave the list in the same frame.
  device_->Advance(world_.clock().unscaledDeltaTime());
  std::erase_if(voices_, [this](const ActiveVoice& voice) { return !device_->Playing(voice.id); });
}

}  // namespace engine
