/*
 * Stands in for a sound device by bookkeeping alone. Load measures a clip and keeps no samples;
 * Start files a voice in voices_ under a fresh id, and Advance moves every voice on and drops
 * those that have run out. Being in the map is what counts as playing, so calls with an ended or
 * stopped id find nothing.
 */
#include "engine/audio/NullAudioDevice.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <iterator>
#include <optional>
#include <string_view>

namespace engine {
namespace {

std::optional<double> WavLength(std::string_view file, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec,
                      &buffer, &bytes)) {
    error = std::string("not a readable WAV file (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  SDL_FreeWAV(buffer);
  // The file's own format counts here, as nothing is converted: 88200 bytes of 16-bit mono at
  // 22050 Hz last 2 seconds.
  const double bytesPerSecond =
      static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  return bytesPerSecond > 0 ? bytes / bytesPerSecond : 0.0;
}

std::optional<double> OggLength(std::string_view file, std::string& error) {
  int code = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                              static_cast<int>(file.size()), &code, nullptr);
  if (!vorbis) {
    error = "not a readable Ogg Vorbis file (decoder error " + std::to_string(code) + ")";
    return std::nullopt;
  }
  const double length = stb_vorbis_stream_length_in_seconds(vorbis);
  stb_vorbis_close(vorbis);
  return length;
}

}  // namespace

std::unique_ptr<AudioClip> NullAudioDevice::Load(std::string_view bytes, const std::string& path,
                                                 std::string& error) {
  // Input shorter than four bytes just gives a shorter view, matches neither tag and is refused
  // below.
  const std::string_view kind = bytes.substr(0, 4);
  std::optional<double> length;
  if (kind == "RIFF") {
    length = WavLength(bytes, error);
  } else if (kind == "OggS") {
    length = OggLength(bytes, error);
  } else {
    error = "not a WAV or Ogg Vorbis file";
  }
  if (!length) return nullptr;
  return std::make_unique<AudioClip>(path, *length, AudioClip::Samples(nullptr, nullptr));
}

AudioDevice::Voice NullAudioDevice::Start(const AudioClip& clip, bool loop, float gain,
                                          float pitch) {
  const Voice voice = nextVoice_++;
  // A higher pitch ends sooner: a 3 second clip at pitch 1.5 runs for 2.
  voices_.emplace(voice, Playback{clip.length() / pitch, 0, loop, gain});
  return voice;
}

void NullAudioDevice::SetGain(Voice voice, float gain) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

void NullAudioDevice::Stop(Voice voice) {
  voices_.erase(voice);
}

bool NullAudioDevice::Playing(Voice voice) const {
  return voices_.contains(voice);
}

float NullAudioDevice::Gain(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.gain;
}

void NullAudioDevice::Advance(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Playback& playback = it->second;
    playback.position += seconds;
    // A looping voice stays until Stop. Otherwise a 1 second voice advanced by 0.4 goes on the
    // third call, at 1.2. erase returns the next entry, so the loop must not step again after it.
    it = !playback.loop && playback.position >= playback.length ? voices_.erase(it) : std::next(it);
  }
}

}  // namespace engine
