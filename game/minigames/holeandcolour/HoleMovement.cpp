/*
 * Drags the hole under the finger and reshapes the ground to match. OnStart takes a private copy
 * of the ground mesh and remembers which vertices belong to the hole, as offsets from its centre.
 * Each frame OnUpdate reads the first touch, moves the centre within its limits and, if it really
 * moved, puts those vertices back around it and hands the mesh to the filter and the collider. The
 * level manager's static flags tell others that a finger is down and stop the hole once the game
 * is over.
 */
#include "game/minigames/holeandcolour/HoleMovement.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "game/hints/SwipeHintImage.h"
#include "game/minigames/holeandcolour/HoleVSColor_LevelManger.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

// A finger's movement in screen pixels, read as the pointer axes read a mouse.
constexpr float kAxisPerPixel = 0.1f;
// Seconds for a quarter turn, so a full turn takes 0.8 s.
constexpr float kRingTurn = 0.2f;

using Manager = HoleVSColor_LevelManger;

}  // namespace

void HoleMovement::OnStart() {
  RotateCircleAnim();
  // These flags are static and would otherwise keep their values from an earlier round.
  Manager::isMoving = false;
  Manager::isGameover = false;
  holeVertices.clear();
  offsets.clear();
  // The hole rewrites the ground's vertices, so it keeps a mesh of its own.
  if (meshFilter && meshFilter->GetMesh()) {
    mesh = std::make_shared<engine::Mesh>(*meshFilter->GetMesh());
    meshFilter->SetMesh(mesh);
  }
  FindHoleVertices();
}

// The ring keeps turning a quarter every 0.2 s, on game time, so a pause stops it.
void HoleMovement::RotateCircleAnim() {
  if (!rotatingCircle) return;
  // Sets the start of the first quarter turn; each later loop carries on from where the one before
  // ended.
  rotatingCircle->SetLocalEulerAngles({90, 0, 0});
  engine::TweenSystem::Install(world())
      .LocalRotate(*rotatingCircle, {90, 0, -90}, kRingTurn)
      .SetEase(engine::Ease::Linear)
      .SetLoops(engine::Tween::kInfinite, engine::LoopType::Incremental)
      .SetLink(*this);
}

// Picks the hole's vertices by distance, in three dimensions, comparing the centre's world
// position with raw mesh positions. That holds only while the ground has no offset, turn or scale.
// With the default sizes the rim at 0.8 is nearer than the radius of 1 and is taken, while the
// square's edge is not.
void HoleMovement::FindHoleVertices() {
  holeVerticesCount = 0;
  if (!mesh || !holeCenter) return;
  const engine::Vec3 centre = holeCenter->position();
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    if ((centre - mesh->positions[i]).Magnitude() >= radius) continue;
    holeVertices.push_back(static_cast<int>(i));
    offsets.push_back(mesh->positions[i] - centre);
  }
  holeVerticesCount = static_cast<int>(holeVertices.size());
}

void HoleMovement::OnUpdate() {
  const engine::Input* input = world().FindService<engine::Input>();
  // No touch counts as an ended one, so isMoving falls back to false when the finger lifts.
  const engine::TouchPhase phase =
      input && input->touchCount() > 0 ? input->GetTouch(0).phase : engine::TouchPhase::Ended;
  Manager::isMoving = phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
  if (Manager::isGameover || !Manager::isMoving || !holeCenter) return;
  const engine::Vec3 before = holeCenter->position();
  MoveHole();
  // A resting finger, or a hole held at its limit, changes nothing, so the mesh and collider are
  // not rebuilt.
  if (holeCenter->position() == before) return;
  UpdateHoleVerticesPosition();
  // The hint has shown its gesture once it is made.
  if (SwipeHintImage* hint = SwipeHintImage::instance.get(); hint && !moved_) hint->StopHand();
  moved_ = true;
}

void HoleMovement::MoveHole() {
  // OnUpdate has already made sure that the input service and a first touch exist.
  const engine::Vec2 delta = world().Service<engine::Input>().GetTouch(0).deltaPosition;
  x = delta.x * kAxisPerPixel;
  y = delta.y * kAxisPerPixel;
  const engine::Vec3 centre = holeCenter->position();
  const float step = moveSpeed * static_cast<float>(world().clock().deltaTime());
  // Screen y becomes world z. A drag of 20 pixels reads as 2; with speed 8 and a frame of 1/60 s
  // the step is 0.133, so the hole moves about 0.27 units.
  touch = engine::Vec3::Lerp(centre, centre + engine::Vec3{x, 0, y}, step);
  targetPos = {std::clamp(touch.x, -moveLimits.x, moveLimits.x), touch.y,
               std::clamp(touch.z, -moveLimits.y, moveLimits.y)};
  holeCenter->SetPosition(targetPos);
}

void HoleMovement::UpdateHoleVerticesPosition() {
  if (!mesh) return;
  const engine::Vec3 centre = holeCenter->position();
  // Positions are worked out from the centre and the fixed offsets, not added up frame by frame,
  // so the rim keeps its shape and height.
  for (int k = 0; k < holeVerticesCount; ++k)
    mesh->positions[static_cast<size_t>(holeVertices[k])] = centre + offsets[k];
  mesh->MarkChanged();
  if (meshFilter) meshFilter->SetMesh(mesh);
  if (meshCollider) meshCollider->SetMesh(mesh->ToMeshData());
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
