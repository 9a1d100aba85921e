#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/sequence/Sequence.h"
#include "game/core/CopticDatabase.h"
#include "game/kit/LetterGame.h"

namespace com::Orblin::Verdanta::MiniGames::Demo {

// A mini-game that plays itself: the letters of the word pop out one after another, each jumps
// to a spot of its own and wobbles there, and after `stages` passes over the word it ends.
class DemoManager : public LetterGame {
 public:
  // The record of every mini-game's `letters`.
  using LetterData = MiniGames::LetterData;

  // Passes over the word.
  int32_t stages = 3;
  // Read when there is no game controller (the scene opened by itself), so the demo still
  // plays the first level's word with the real letters.
  std::string contentFile = "content/coptic.json";

  void OnStart() override;
  const Core::CopticDatabase* content() const override;

 private:
  bool TakeFirstLevelWord();
  engine::Sequence Gameplay();
  // A copy of the letter's model jumps from the manager's middle to a spot of its own.
  engine::Transform& PopOut(const std::string& key);

  mutable std::optional<Core::CopticDatabase> ownContent_;
  mutable bool ownContentRead_ = false;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Demo
