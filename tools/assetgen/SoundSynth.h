#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

enum class Wave { Sine, Triangle };

// One note of a designed sound. Times in seconds, frequencies in hertz.
struct Note {
  double start = 0.0;
  double length = 0.2;
  double frequency = 440.0;
  double endFrequency = 0.0;  // glides to this when set
  double volume = 1.0;
  Wave wave = Wave::Sine;
  double attack = 0.005;
  double decay = 4.0;  // exponential fall per second after the attack
};

// A short sound or a loop, made of notes. A loop wraps every note that rings past its end back to
// the start, so its last sample runs into its first without a click.
struct SoundDesign {
  std::string name;
  double length = 1.0;
  bool loop = false;
  double peak = 0.8;
  std::vector<Note> notes;

  // Every number that shapes the sound, for the manifest.
  std::string Describe() const;
};

class SoundSynth {
 public:
  static constexpr int kSampleRate = 44100;

  // Mono samples in -peak..peak.
  static std::vector<float> Render(const SoundDesign& design);
  // 16-bit mono PCM WAV, through a temporary file and a rename.
  static void WriteWav(const std::vector<float>& samples, const std::filesystem::path& path);
};

}  // namespace assetgen
