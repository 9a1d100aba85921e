#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class HatMemoryGame_LevelManager;

// Fills the level manager's `letters` with one model per letter of the content: a copy of
// `model` that draws the letter's generated mesh (`meshes/<letter key>.qmesh`). Entries the
// scene already lists are kept, so a letter can still get a model of its own.
class LetterModelSet : public engine::Component {
 public:
  // An inactive template whose MeshFilter is given each letter's mesh.
  engine::Ref<engine::Object> model;
  engine::Ref<HatMemoryGame_LevelManager> levelManager;

  void OnCreate() override;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
