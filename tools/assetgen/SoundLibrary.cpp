#include "SoundLibrary.h"

#include <array>
#include <cmath>

namespace assetgen {
namespace {

// Equal temperament from MIDI note numbers, which read as music: 60 is middle C.
double Pitch(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A bell-like tone: the note and a quiet octave above it.
void Bell(std::vector<Note>& notes, double start, int midi, double length, double volume,
          double decay) {
  notes.push_back({start, length, Pitch(midi), 0, volume, Wave::Sine, 0.004, decay});
  notes.push_back(
      {start, length, Pitch(midi + 12), 0, volume * 0.25, Wave::Sine, 0.004, decay * 1.5});
}

SoundDesign Click() {
  return {"click",
          0.08,
          false,
          0.6,
          {{0.0, 0.07, 1400, 900, 1.0, Wave::Sine, 0.002, 60},
           {0.0, 0.05, 700, 0, 0.4, Wave::Triangle, 0.002, 80}}};
}

SoundDesign Right() {
  SoundDesign design{"right", 0.8, false, 0.7, {}};
  Bell(design.notes, 0.0, 76, 0.5, 0.8, 6);    // E5
  Bell(design.notes, 0.12, 81, 0.68, 1.0, 5);  // A5
  return design;
}

SoundDesign Wrong() {
  return {"wrong",
          0.4,
          false,
          0.6,
          {{0.0, 0.38, 196, 150, 1.0, Wave::Triangle, 0.01, 9},
           {0.0, 0.38, 98, 75, 0.5, Wave::Sine, 0.01, 8}}};
}

SoundDesign Collect() {
  SoundDesign design{"collect", 0.5, false, 0.6, {}};
  constexpr std::array<int, 4> kSparkle{88, 91, 95, 100};  // E6 G6 B6 E7
  for (std::size_t i = 0; i < kSparkle.size(); ++i) {
    Bell(design.notes, 0.05 * static_cast<double>(i), kSparkle[i], 0.3, 0.7, 14);
  }
  return design;
}

SoundDesign Win() {
  SoundDesign design{"win", 1.7, false, 0.75, {}};
  constexpr std::array<int, 3> kRise{72, 76, 79};  // C5 E5 G5
  for (std::size_t i = 0; i < kRise.size(); ++i) {
    const double start = 0.15 * static_cast<double>(i);
    design.notes.push_back({start, 0.3, Pitch(kRise[i]), 0, 0.7, Wave::Triangle, 0.01, 4});
  }
  for (int midi : {84, 79, 76, 72}) {  // a held C major chord to finish
    design.notes.push_back(
        {0.45, 1.2, Pitch(midi), 0, midi == 84 ? 0.8 : 0.4, Wave::Triangle, 0.01, 1.8});
  }
  return design;
}

// A soft putter for the quiz boat: eight low pulses a second, each gliding down a little.
SoundDesign Motor() {
  SoundDesign design{"motor", 1.0, true, 0.35, {}};
  for (int i = 0; i < 8; ++i) {
    design.notes.push_back({0.125 * i, 0.12, 118, 96, 1.0, Wave::Triangle, 0.006, 14});
    design.notes.push_back({0.125 * i, 0.1, 59, 0, 0.5, Wave::Sine, 0.006, 10});
  }
  return design;
}

// A soft rising whoosh for a turn of the trunk: two gliding tones.
SoundDesign Swoosh() {
  return {"swoosh",
          0.25,
          false,
          0.45,
          {{0.0, 0.22, 320, 720, 0.8, Wave::Sine, 0.03, 10},
           {0.02, 0.2, 480, 1080, 0.35, Wave::Triangle, 0.03, 12}}};
}

// A dull, friendly bump when a branch knocks the runner off: a low falling thud.
SoundDesign Bump() {
  return {"bump",
          0.35,
          false,
          0.65,
          {{0.0, 0.3, 150, 70, 1.0, Wave::Sine, 0.004, 12},
           {0.0, 0.12, 300, 120, 0.4, Wave::Triangle, 0.004, 25}}};
}

// A springy hop for a jump: a quick upward glide.
SoundDesign Jump() {
  return {"jump",
          0.3,
          false,
          0.5,
          {{0.0, 0.25, 260, 620, 0.9, Wave::Triangle, 0.005, 9},
           {0.0, 0.2, 520, 1240, 0.25, Wave::Sine, 0.005, 12}}};
}

// A soft, round thump for a kicked ball: a low drop in pitch with a short tap on top.
SoundDesign Kick() {
  return {"kick",
          0.3,
          false,
          0.7,
          {{0.0, 0.22, 150, 60, 1.0, Wave::Sine, 0.003, 16},
           {0.0, 0.04, 900, 400, 0.25, Wave::Triangle, 0.001, 90}}};
}

// A round, falling bloop for what drops through the hole or into the duck.
SoundDesign Gulp() {
  return {"gulp",
          0.35,
          false,
          0.6,
          {{0.0, 0.3, 520, 180, 1.0, Wave::Sine, 0.004, 9},
           {0.05, 0.2, 260, 120, 0.4, Wave::Triangle, 0.004, 12}}};
}

// A happy cluck for a caught letter: two quick chirps, the second a little higher.
SoundDesign Cluck() {
  return {"cluck",
          0.3,
          false,
          0.6,
          {{0.0, 0.09, 900, 620, 0.9, Wave::Triangle, 0.003, 22},
           {0.12, 0.12, 1100, 760, 1.0, Wave::Triangle, 0.003, 18}}};
}

// A quick airy lift for a wing beat: a short rising glide.
SoundDesign Flap() {
  return {"flap",
          0.18,
          false,
          0.5,
          {{0.0, 0.14, 420, 860, 1.0, Wave::Triangle, 0.006, 22},
           {0.02, 0.1, 840, 1500, 0.3, Wave::Sine, 0.004, 30}}};
}

// 24 s at 120 beats a minute: six chords of eight beats, a bass on the first and fifth beat, a
// soft arpeggio on every beat and a pentatonic tune every second beat.
SoundDesign Music() {
  constexpr double kBeat = 0.5;
  struct Chord {
    std::array<int, 3> tones;
    std::array<int, 4> tune;
  };
  constexpr std::array<Chord, 6> kChords{{
      {{60, 64, 67}, {76, 79, 76, 72}},  // C
      {{57, 60, 64}, {72, 76, 81, 76}},  // Am
      {{53, 57, 60}, {77, 81, 77, 72}},  // F
      {{55, 59, 62}, {74, 79, 74, 71}},  // G
      {{60, 64, 67}, {72, 76, 79, 84}},  // C
      {{55, 59, 62}, {83, 79, 74, 79}},  // G
  }};
  SoundDesign design{"music", kBeat * 8 * kChords.size(), true, 0.45, {}};
  for (std::size_t c = 0; c < kChords.size(); ++c) {
    const double bar = kBeat * 8 * static_cast<double>(c);
    const Chord& chord = kChords[c];
    for (int half = 0; half < 2; ++half) {
      design.notes.push_back({bar + half * 4 * kBeat, 1.9, Pitch(chord.tones[0] - 12), 0, 0.5,
                              Wave::Triangle, 0.02, 1.2});
    }
    for (int beat = 0; beat < 8; ++beat) {
      design.notes.push_back(
          {bar + beat * kBeat, 0.9, Pitch(chord.tones[beat % 3]), 0, 0.22, Wave::Sine, 0.02, 2.5});
    }
    for (std::size_t n = 0; n < chord.tune.size(); ++n) {
      design.notes.push_back({bar + static_cast<double>(n) * 2 * kBeat, 0.95, Pitch(chord.tune[n]),
                              0, 0.35, Wave::Sine, 0.03, 1.8});
    }
  }
  return design;
}

// A soft plop for a hook or claw going down: a bubble gliding down, then a small one up.
SoundDesign Splash() {
  return {"splash",
          0.35,
          false,
          0.55,
          {{0.0, 0.16, 900, 260, 1.0, Wave::Sine, 0.004, 16},
           {0.09, 0.2, 420, 780, 0.5, Wave::Sine, 0.004, 18}}};
}

// The claw closing on something: a short metal clink.
SoundDesign Clink() {
  SoundDesign design{"clink", 0.45, false, 0.55, {}};
  Bell(design.notes, 0.0, 93, 0.35, 0.8, 12);  // A6
  Bell(design.notes, 0.03, 98, 0.3, 0.5, 14);  // D7
  return design;
}

// A chain link cut through: two quick high ticks.
SoundDesign Snip() {
  return {"snip",
          0.18,
          false,
          0.5,
          {{0.0, 0.05, 2400, 1800, 1.0, Wave::Triangle, 0.001, 60},
           {0.06, 0.05, 2800, 2000, 0.8, Wave::Triangle, 0.001, 60}}};
}

// A ball knocking on the glass of the slot machine.
SoundDesign Knock() {
  return {"knock",
          0.15,
          false,
          0.5,
          {{0.0, 0.12, 520, 380, 1.0, Wave::Triangle, 0.001, 30},
           {0.0, 0.08, 1040, 0, 0.3, Wave::Sine, 0.001, 40}}};
}

// A ball scored: a bright little pop.
SoundDesign Pop() {
  return {"pop", 0.2, false, 0.55, {{0.0, 0.12, 600, 1300, 1.0, Wave::Sine, 0.002, 24}}};
}

}  // namespace

std::vector<SoundDesign> SoundLibrary::Designs() {
  return {Click(),  Right(), Wrong(), Collect(), Win(),  Music(), Motor(),
          Swoosh(), Bump(),  Jump(),  Kick(),    Gulp(), Cluck(), Flap(),
          Splash(), Clink(), Snip(),  Knock(),   Pop()};
}

}  // namespace assetgen
