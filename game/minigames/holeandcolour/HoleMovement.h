#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshFilter;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// Moves the hole with the finger: the ground's vertices on the hole's rim follow its centre, and
// the ground's collider takes the changed mesh, so what stands over the hole falls.
class HoleMovement : public engine::Behaviour {
 public:
  // Authored. The ground's transform is the world's (origin, no turn, no scale).
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshCollider> meshCollider;
  // Half extents of the hole's area: x within ±moveLimits.x, z within ±moveLimits.y.
  engine::Vec2 moveLimits{4, 4};
  // Vertices nearer than this to the centre at the start are the hole's.
  float radius = 1;
  engine::Ref<engine::Transform> holeCenter;
  engine::Ref<engine::Transform> rotatingCircle;
  float moveSpeed = 8;

  // Run time.
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<int> holeVertices;
  std::vector<engine::Vec3> offsets;
  int holeVerticesCount = 0;
  // The first finger's last movement, on the pointer axes.
  float x = 0;
  float y = 0;
  engine::Vec3 touch;
  engine::Vec3 targetPos;

  void OnStart() override;
  void OnUpdate() override;

  void RotateCircleAnim();
  void FindHoleVertices();
  void MoveHole();
  void UpdateHoleVerticesPosition();

 private:
  bool moved_ = false;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
