/*
 * Plays clips through SDL_mixer and names each playing sound by its mixer channel plus a
 * generation number. Load decodes a clip into the device's own format; Start finds a free channel,
 * picks the samples for the pitch, plays them and packs channel and generation into the voice id.
 * The other voice calls turn that id back into a channel through ChannelOf, so an old id cannot
 * reach a sound that took the channel later. generations_ has one entry per mixer channel and must
 * grow with them.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/PitchShift.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kFirstMixerChannels = 16;

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) == 0) return true;
  // Balances the init above. SDL picks its driver when the subsystem starts, so one left running
  // would keep the dummy hint of a second attempt from counting.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool OpenDummyMixer() {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool opened = OpenMixer();
  // The driver is chosen at open; later opens try the real device again.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return opened;
}

int MixVolume(float gain) {
  // The added half rounds to the nearest step: 0.7 gives 89.6 + 0.5, cut to 90 of 128. The clamp
  // also keeps negatives from Mix_Volume, which takes them as a query.
  return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
  if (!OpenMixer()) {
    Log::Info(std::string("No sound device (") + SDL_GetError() +
              "); playing sound into SDL's dummy driver");
    if (!OpenDummyMixer()) {
      Log::Error(std::string("Cannot open SDL's dummy sound driver either (") + SDL_GetError() +
                 "); sound is off");
      return nullptr;
    }
  }
  Mix_Init(MIX_INIT_OGG);
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::MixerAudioDevice() {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // Uses what the device really opened with, not what was asked for: 44100 Hz, 2 channels and 16
  // bits make 176400.
  bytesPerSecond_ = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  format_ = format;
  channels_ = channels;
  generations_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstMixerChannels)), 0);
}

MixerAudioDevice::~MixerAudioDevice() {
  // Order matters: no channel may still be reading samples when they are freed, and the pitched
  // chunks must go back through Mix_FreeChunk before the mixer closes.
  Mix_HaltChannel(-1);
  pitched_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioClip> MixerAudioDevice::Load(std::string_view bytes, const std::string& path,
                                                  std::string& error) {
  // The mixer decodes the whole clip, so the bytes may go once it returns.
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    error = Mix_GetError();
    return nullptr;
  }
  // alen counts bytes after conversion to the device's format, so the device's rate applies:
  // 352800 bytes at 176400 a second last 2 seconds.
  const double length = bytesPerSecond_ > 0 ? chunk->alen / bytesPerSecond_ : 0.0;
  return std::make_unique<AudioClip>(path, length, AudioClip::Samples(chunk, Mix_FreeChunk));
}

int MixerAudioDevice::FreeChannel() {
  int channel = Mix_GroupAvailable(-1);
  if (channel >= 0) return channel;
  // Every channel is busy: double them rather than cut a sound short.
  const int count = static_cast<int>(generations_.size());
  // Growing keeps the old entries, so ids of voices already playing stay valid; new channels start
  // at generation 0.
  generations_.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), 0);
  return Mix_GroupAvailable(-1);
}

Mix_Chunk* MixerAudioDevice::SamplesAt(const AudioClip& clip, float pitch) {
  const int hundredths = static_cast<int>(std::lround(pitch * 100));
  if (hundredths == 100 || format_ != AUDIO_S16SYS) return clip.samples();
  // A new entry starts out null and stays so if making the samples fails, so a later call tries
  // again.
  AudioClip::Samples& made =
      pitched_.try_emplace({&clip, hundredths}, nullptr, Mix_FreeChunk).first->second;
  if (made) return made.get();
  const Mix_Chunk& original = *clip.samples();
  const std::vector<int16_t> shifted =
      PitchShift({reinterpret_cast<const int16_t*>(original.abuf), original.alen / sizeof(int16_t)},
                 channels_, static_cast<float>(hundredths) / 100);
  // Made as the mixer makes its own, so Mix_FreeChunk frees both parts.
  const size_t bytes = shifted.size() * sizeof(int16_t);
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  auto* buffer = static_cast<Uint8*>(SDL_malloc(std::max<size_t>(bytes, 1)));
  // Out of memory, the clip plays at its recorded pitch instead of not at all.
  if (!chunk || !buffer) {
    SDL_free(chunk);
    SDL_free(buffer);
    return clip.samples();
  }
  chunk->abuf = buffer;
  std::memcpy(chunk->abuf, shifted.data(), bytes);
  chunk->alen = static_cast<Uint32>(bytes);
  chunk->allocated = 1;
  chunk->volume = original.volume;
  made.reset(chunk);
  return chunk;
}

AudioDevice::Voice MixerAudioDevice::Start(const AudioClip& clip, bool loop, float gain,
                                           float pitch) {
  if (!clip.samples()) return kNoVoice;
  const int channel = FreeChannel();
  if (channel < 0) return kNoVoice;
  Mix_Volume(channel, MixVolume(gain));
  if (Mix_PlayChannel(channel, SamplesAt(clip, pitch), loop ? -1 : 0) < 0) {
    Log::Error("Cannot play " + clip.path() + ": " + Mix_GetError());
    return kNoVoice;
  }
  // Counted only once the sound has started. Channel 3 on its second voice gives the id
  // 0x200000003.
  const uint32_t generation = ++generations_[static_cast<size_t>(channel)];
  return (static_cast<Voice>(generation) << 32) | static_cast<Voice>(channel);
}

int MixerAudioDevice::ChannelOf(Voice voice) const {
  const auto channel = static_cast<size_t>(voice & 0xffffffff);
  const auto generation = static_cast<uint32_t>(voice >> 32);
  if (voice == kNoVoice || channel >= generations_.size()) return -1;
  // With channel 3 now at generation 3, an id of generation 2 gives -1. A voice that has ended
  // still matches until its channel is reused, which is why Playing also asks the mixer.
  return generations_[channel] == generation ? static_cast<int>(channel) : -1;
}

void MixerAudioDevice::SetGain(Voice voice, float gain) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(gain));
}

void MixerAudioDevice::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudioDevice::Playing(Voice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

float MixerAudioDevice::Gain(Voice voice) const {
  if (!Playing(voice)) return 0.0f;
  return static_cast<float>(Mix_Volume(ChannelOf(voice), -1)) / MIX_MAX_VOLUME;
}

}  // namespace engine
