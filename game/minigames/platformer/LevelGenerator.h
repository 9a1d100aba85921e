#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Belmun {
class PlatformerLevelManager;
}

// Lays platforms ahead of the runner, one of three templates each, a little further and higher
// or lower each time; templates 1 and 2 carry a letter still needed at their "coin".
class LevelGenerator : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> levelPart_Start;
  engine::Ref<engine::Transform> Player;
  std::vector<engine::Ref<engine::Object>> levelParts;
  engine::Ref<com::Orblin::Verdanta::MiniGames::Belmun::PlatformerLevelManager> baseLevelManager;
  engine::Vec3 LastEndPosition;

  void OnStart() override;
  void OnUpdate() override;

  void SpwanLevelPart();
  engine::Transform* SpwanLevelPart(engine::Vec3 pos);
  engine::Vec3 GetlastPosition() const { return LastEndPosition; }
  // Every letter on the course that is no longer needed becomes one that is, so that what the
  // runner meets ahead is still worth taking.
  void RefreshLetters();

 private:
  void PutLetter(engine::Transform& coin);
  void MakeLetter(const engine::Vec3& at);
};
