#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/MaterialAsset.h"
#include "game/kit/LetterGame.h"

namespace engine {
class AudioSource;
class Camera;
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class RoadTileManager;

// The road game: the car holds its place while the road scrolls towards it; a finger moves it
// between the two lanes, through the word's letters and round the barriers.
class DriveCar_LevelManager : public LetterGame {
 public:
  static inline engine::Ref<DriveCar_LevelManager> instance;

  // The letters to collect; set to the number of the word's letters when play starts.
  int targetCount = 25;
  // Letters of the word collected so far.
  int currentCount = 0;
  engine::Ref<RoadTileManager> roadTileManager;
  // World z of the two lanes: x one edge and the upper steering limit, y the other and the lower.
  engine::Vec2 carLefRightPos{2.2f, -2.2f};
  engine::Ref<engine::Transform> carHolder;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::ParticleSystem> endParticles;
  engine::Ref<engine::AudioSource> collectAudio;
  engine::Ref<engine::AudioSource> hitAudio;
  // Their float "_BendAmountX" bends the world sideways.
  std::vector<engine::MaterialAsset> senecBendMat;
  // Everything drawn under these (the road, the car) bends too: each renderer there gets a
  // material of its own, which joins senecBendMat when play starts. The toy models share theirs
  // with every scene that shows them, which must not be left bent.
  std::vector<engine::Ref<engine::Object>> bendModels;
  // Scene events of the win: the road stops, the car drives into the parking place.
  engine::Callbacks<> onLevelCompleted;

  // Run time.
  engine::Touch touch;
  float castDistance = 0;
  float currentVelocity = 0;
  engine::Vec3 newPos;
  bool isPlaying = false;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void PrepareCar();
  void StartLevelPlaying() { isPlaying = true; }
  // The car drove through a letter: it counts when it is one of the word's still to collect.
  void OnLetterHit(const std::string& letterTag);
  void OnLevelAction(bool good);
  void LevelCompleted();

 private:
  engine::Sequence MaterialBendEffect();
  engine::Sequence BendTo(float from, float to);
  engine::Sequence WaitSecond();
  void SetBend(float amount);
  void TakeBendModels();
  // The finger's point this frame, when it steers: held down (moved or still), not over the UI.
  bool SteeringTouch();
  // One inactive model per letter key, copied onto the road's tiles.
  engine::Object& LetterTemplate(const std::string& key);

  std::map<std::string, engine::Ref<engine::Object>> templates_;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
