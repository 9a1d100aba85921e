/*
 * Turns a list of notes into audio samples and stores them as a WAV file. Render adds each note
 * into one shared buffer through AddNote, which multiplies an oscillator by an envelope, then
 * scales the sum so its loudest sample reaches the design's peak. WriteWav clamps finished samples
 * and writes them as 16-bit integers behind a RIFF header.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace assetgen {
namespace {

// Phase counts cycles, not radians, so only its fraction matters. The triangle runs from -1 at 0
// through 0 at 0.25 to 1 at 0.5 and back.
double Oscillator(Wave wave, double phase) {
  const double cycle = phase - std::floor(phase);
  if (wave == Wave::Sine) return std::sin(2.0 * std::numbers::pi * cycle);
  return 1.0 - 4.0 * std::abs(cycle - 0.5);
}

// Attack, exponential decay, and a short fade at the end so no note stops with a step.
double Envelope(const Note& note, double t) {
  // Capped at a quarter of the note: 0.2 s fades over 0.03 s, but 0.08 s over 0.02 s.
  const double fadeOut = std::min(0.03, note.length / 4);
  const double attack = std::min(1.0, t / note.attack);
  const double tail = std::min(1.0, (note.length - t) / fadeOut);
  return attack * std::exp(-note.decay * std::max(0.0, t - note.attack)) * tail;
}

void AddNote(const Note& note, bool loop, std::vector<double>& mix) {
  const auto total = static_cast<long>(mix.size());
  const auto first = std::lround(note.start * SoundSynth::kSampleRate);
  const auto count = std::lround(note.length * SoundSynth::kSampleRate);
  const double glideTo = note.endFrequency > 0 ? note.endFrequency : note.frequency;
  double phase = 0.0;
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SoundSynth::kSampleRate;
    long at = first + i;
    // In a 2 s loop (88200 samples), a note starting at 1.9 s reaches index 88200 after 4410
    // samples and continues at 0.
    if (loop) at %= total;
    if (at >= total) break;
    mix[static_cast<std::size_t>(at)] +=
        note.volume * Envelope(note, t) * Oscillator(note.wave, phase);
    const double frequency = note.frequency + (glideTo - note.frequency) * (t / note.length);
    // Summing the phase step by step keeps the wave continuous while the frequency glides.
    phase += frequency / SoundSynth::kSampleRate;
  }
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string SoundDesign::Describe() const {
  std::ostringstream text;
  // The default six digits would print 261.625565 as 261.626 and hide small changes.
  text.precision(9);
  text << name << ' ' << length << ' ' << loop << ' ' << peak;
  for (const Note& n : notes) {
    text << " | " << n.start << ' ' << n.length << ' ' << n.frequency << ' ' << n.endFrequency
         << ' ' << n.volume << ' ' << static_cast<int>(n.wave) << ' ' << n.attack << ' ' << n.decay;
  }
  return text.str();
}

std::vector<float> SoundSynth::Render(const SoundDesign& design) {
  std::vector<double> mix(static_cast<std::size_t>(std::lround(design.length * kSampleRate)), 0.0);
  for (const Note& note : design.notes) AddNote(note, design.loop, mix);
  double loudest = 0.0;
  for (double sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Note volumes are therefore relative to each other; a silent mix gets gain 0 instead of a
  // division by zero.
  const double gain = loudest > 0 ? design.peak / loudest : 0.0;
  std::vector<float> samples(mix.size());
  std::transform(mix.begin(), mix.end(), samples.begin(),
                 [gain](double sample) { return static_cast<float>(sample * gain); });
  return samples;
}

void SoundSynth::WriteWav(const std::vector<float>& samples, const std::filesystem::path& path) {
  std::filesystem::path partial = path;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, kSampleRate, 4);
    PutLittleEndian(out, kSampleRate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : samples) {
      const auto value =
          static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
      PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    // Throwing here skips the rename, so a failed write leaves any existing file at path
    // untouched.
    if (!out.flush()) throw std::runtime_error(path.string() + ": cannot write");
  }
  std::filesystem::rename(partial, path);
}

}  // namespace assetgen
