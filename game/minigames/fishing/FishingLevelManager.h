#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/minigames/fishing/HookLetterGame.h"

class HookMovement;

namespace com::Orblin::Verdanta::MiniGames::Belmun {

// The fishing game: the letters ride on fish, and the hook catches every letter it touches on
// its way down and back up.
class FishingLevelManager : public HookLetterGame {
 public:
  static inline engine::Ref<FishingLevelManager> instance;
  // Set when a run of the game is won.
  static inline bool isGameover = false;

  // The hook whose cast must be over before empty places get letters again.
  engine::Ref<HookMovement> hook;

  // Whether empty places wait for the hook to come back before they are filled.
  bool refillOwed = false;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 protected:
  void SetGameOver() override { isGameover = true; }
  void OnNeededLetter(const std::string& letterTag) override;
  void RefillLocations() override;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
