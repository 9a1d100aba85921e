#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Camera;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// One layout variant's ordinary objects and palette. A material is reached through a renderer
// that holds it: every renderer sharing it takes the colour. The ground's border and side are
// quads among the 3D objects, tinted one by one.
class Level : public engine::Behaviour {
 public:
  static inline engine::Ref<Level> Instance;

  int objectsInScene = 0;
  int totalObjects = 0;
  // Parent of the ordinary objects, each tagged "Object".
  engine::Ref<engine::Transform> objectsParent;
  engine::Ref<engine::MeshRenderer> groundMaterial;
  engine::Ref<engine::MeshRenderer> objectMaterial;
  engine::Ref<engine::MeshRenderer> obstacleMaterial;
  engine::Ref<engine::MeshRenderer> groundBorderSprite;
  engine::Ref<engine::MeshRenderer> groundSideSprite;
  engine::Color groundColor;
  engine::Color bordersColor;
  engine::Color sideColor;
  engine::Color objectColor;
  engine::Color obstacleColor;
  engine::Color cameraColor;
  engine::Ref<engine::Camera> mainCamera;

  void OnCreate() override;
  void OnStart() override;

  void CountObjects();
  void UpdateLevelColors();

 private:
  engine::Sequence StartAfterAFrame();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
