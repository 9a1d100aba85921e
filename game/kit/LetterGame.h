#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/sequence/Behaviour.h"
#include "game/core/CopticDatabase.h"
#include "game/core/CopticWord.h"
#include "game/kit/LetterData.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames {

// What every letter-collecting mini-game does alike: it takes the level's word and its letter
// keys, copies letter models, ends once as won or once as lost, and stops game time while the
// controller reports a pause. A game's manager derives from it and keeps its own flow.
class LetterGame : public engine::Behaviour {
 public:
  static constexpr int kStars = 3;

  // The model template of every letter key; a LetterModelSet or LetterSpriteSet fills it from
  // the build's letters.
  std::map<std::string, LetterData> letters;

  Core::CopticWord copticWord;
  // The letter key of each character of the word's Coptic text that has one, in order. Games
  // that collect in any order take keys out as they are collected.
  std::vector<std::string> keys;
  bool paused = false;

  void OnEnable() override;
  void OnDisable() override;

  // Game time stands still while paused; the scene going away puts it back.
  virtual void GameController_OnGamePause(bool pause);

  // Where the game's letters come from: the controller's content; none without a controller.
  virtual const Core::CopticDatabase* content() const;

  bool won() const { return won_; }
  // The health counter ran out, or Lose() was called.
  bool lost() const;
  bool over() const { return won() || lost(); }

 protected:
  // Fills `copticWord` and `keys` and builds the word display. A character without a letter is
  // skipped and logged once with the word. False when there is nothing to play: no controller or
  // no word (logged), or no letter at all (logged, and the game ends completed at once so the
  // child is never left in a game that cannot end).
  bool TakeLevelWord();
  // The same for a given word, its letters looked up in `database`.
  bool TakeWord(const Core::CopticWord& word, const Core::CopticDatabase& database);
  const std::string& wordText() const;
  // Where the letter first comes in the word, counted from 1; 0 when it does not.
  int PositionInWord(const std::string& key) const;

  // An active copy of the letter's model under `parent`, named by its key (the name is what is
  // reported as collected). A key without a model gets a stand-in, logged, so the word can still
  // be finished.
  engine::Object& MakeLetter(const std::string& key, engine::Transform* parent = nullptr);

  // Lights the letter in the word display and takes one of its occurrences out of `keys`; false
  // when it is not, or no longer, one to collect.
  bool CollectKey(const std::string& letterTag);

  // True the first time only, and never once lost: the caller then celebrates and later calls
  // QuitWon(). A second "every letter collected" gets false and does nothing.
  bool Win();
  // Ends the mini-game completed with its stars; only the first call reaches the controller.
  void QuitWon();
  // A wrong move costs one health (the counter opens its end panel at zero); nothing once the
  // game is over. Every loss of health goes through here so a fall during the win cannot lose.
  void LoseHealth();
  // Ends the game as lost where there is no health counter; true the first time, never after a
  // win.
  bool Lose();

 private:
  engine::Object& MakeStandIn(const std::string& key, engine::Transform* parent);

  bool won_ = false;
  bool lost_ = false;
  bool quit_ = false;
};

}  // namespace com::Orblin::Verdanta::MiniGames
