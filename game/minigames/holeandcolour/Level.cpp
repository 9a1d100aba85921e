/*
 * Counts a layout's ordinary objects and paints its palette one frame after the start. The counts
 * feed the progress bar, and the underground trigger lowers objectsInScene as objects fall in.
 * Until that frame has passed both counts are zero and the authored materials show.
 */
#include "game/minigames/holeandcolour/Level.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void Level::OnCreate() {
  if (!Instance) Instance = this;
}

void Level::OnStart() {
  StartSequence(StartAfterAFrame());
}

engine::Sequence Level::StartAfterAFrame() {
  co_await engine::NextFrame();
  CountObjects();
  // Looked up only if still empty, so a camera handed over before this point is kept.
  if (!mainCamera) mainCamera = engine::Camera::Main(world());
  UpdateLevelColors();
}

void Level::CountObjects() {
  // Only direct children count: an object nested deeper would be missing from the total.
  totalObjects = objectsParent ? objectsParent->childCount() : 0;
  objectsInScene = totalObjects;
}

void Level::UpdateLevelColors() {
  if (groundMaterial) groundMaterial->sharedMaterial()->color = groundColor;
  if (groundSideSprite) groundSideSprite->material().color = sideColor;
  if (groundBorderSprite) groundBorderSprite->material().color = bordersColor;
  if (obstacleMaterial) obstacleMaterial->sharedMaterial()->color = obstacleColor;
  if (objectMaterial) objectMaterial->sharedMaterial()->color = objectColor;
  if (mainCamera) mainCamera->backgroundColor = cameraColor;
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
