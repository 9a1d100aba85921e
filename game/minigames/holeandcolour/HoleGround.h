#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// The ground of the hole game, made on creation for its MeshFilter and MeshCollider: a square
// with a round hole, whose rim is a ring of vertices joined straight to the square's edge. Only
// the rim moves with the hole, so the ground stretches around it and no triangle folds over the
// hole while its centre stays well inside the square.
class HoleGround : public engine::Component {
 public:
  // The square's edge, centred on the object's origin.
  float size = 12;
  // Where the hole is at the start; its rim is `holeRadius` round it.
  engine::Ref<engine::Transform> holeCenter;
  float holeRadius = 0.8f;
  // Vertices of the rim, at least 8.
  int rimVertices = 64;

  void OnCreate() override;

  // The ground in the object's space, the hole centred at `hole`.
  static std::shared_ptr<engine::Mesh> Build(float size, const engine::Vec3& hole, float radius,
                                             int rim);
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
