#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/kit/LetterGame.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Camera;
class LineRenderer;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The kick game: the child drags the aim line onto the letter floating in the goal and lets go;
// a ball that flies through the letter collects it, and the next letter of the word appears.
class SoccerShoot_LevelManager : public LetterGame {
 public:
  static inline engine::Ref<SoccerShoot_LevelManager> instance;

  // Authored.
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::LineRenderer> lineVisuale;
  engine::Ref<engine::Transform> ballSpawnPos;
  // Only its world bounds are used: the letters appear inside them.
  engine::Ref<engine::BoxCollider> spawnArea;
  engine::Vec3 forceMultiplier{1, 1, 1};
  int segments = 15;
  // Seconds of predicted flight the aim line covers.
  float segmentRange = 1.6f;
  engine::Ref<engine::ParticleSystem> endParticles;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::AudioClipRef> clips;

  // Run time. `keys` (the base's) holds every letter of the word, in order.
  bool isPlaying = false;
  bool canThrow = false;
  int targetccount = 0;
  int currentCount = 0;
  int currentWordIndex = 0;
  engine::Ref<engine::Rigidbody> ballRg;
  engine::Vec3 startPos;
  engine::Vec3 endPos;
  float castDistance = 0;
  engine::Vec3 force;
  engine::Ref<engine::Transform> letterSpawned;
  // A press was taken while a ball waited: only its release kicks.
  bool aiming = false;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  // Pausing also drops a half-made aim; play comes back only before the win.
  void GameController_OnGamePause(bool pasue) override;

  void StartLevelPlaying();
  // A new ball at the spawn point, unless one is already waiting there.
  void SpawnBall();
  void SpawnLetterInArea();
  static engine::Vec3 RandomPointInBounds(const engine::Bounds& bounds);
  engine::Transform* GetTransformPrefab();
  void CalculteForce();
  void Visualize(engine::Vec2 endPosition);
  // Where a body of unit mass kicked with `f` from the waiting ball is after `time` seconds.
  engine::Vec3 CalculatePosInTime(const engine::Vec3& f, float time) const;
  void OnLetterCollected(const std::string& value);

 private:
  engine::Sequence RespawnBallAfter();
  engine::Sequence WaitEndLevel();
  // The kick from the press at `startPos` to the release at `endPos`.
  engine::Vec3 Kick() const;
  bool OverUi(engine::Vec2 screen) const;
  void ReadPointer();
  void ShowAimLine(bool show) const;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
