#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace com::Orblin::Verdanta::MiniGames {

class LetterGame;

// Fills a mini-game's `letters` with one copy of `model` per letter of the content, each dressed
// as its letter by the derived set. Entries the scene already lists are kept, so a letter can
// still get a model of its own. Runs on creation, before the game's first start.
class LetterSet : public engine::Component {
 public:
  // An inactive template; whatever it holds besides its look (collider, tag, listeners) every
  // letter gets.
  engine::Ref<engine::Object> model;
  engine::Ref<LetterGame> levelManager;

  void OnCreate() override;

 protected:
  // The component the template must have for Dress to work, for the error message; null when
  // it has it.
  virtual const char* MissingPart(const engine::Object& model) const = 0;
  virtual void Dress(engine::Object& copy, const std::string& key) const = 0;
};

}  // namespace com::Orblin::Verdanta::MiniGames
