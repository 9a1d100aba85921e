#pragma once

#include <cstdint>

namespace engine {
class World;
}

// Every vibration of the game goes through here, so the player's switch silences all of them.
class Vibration {
 public:
  // The world whose vibrator service is used; set once by the game, cleared with Detach.
  static void Attach(engine::World& world);
  static void Detach();

  // Does nothing while switched off or before a world is attached.
  static void Vibrate(int64_t milliseconds);
  // Switches on and gives a short buzz so the player feels the change.
  static void EnableVibrate();
  static void DisableVibrate();
  // Switches without the buzz, to put a saved choice into effect.
  static void SetEnabled(bool enabled) { enabled_ = enabled; }
  static bool enabled() { return enabled_; }

 private:
  static inline engine::World* world_ = nullptr;
  static inline bool enabled_ = true;
};
