/*
 * Passes the object's position and up direction to each listed renderer's material every frame,
 * and can turn the object to match the ground below.
 */
#include "game/trace/ClipingPlane.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Vec4.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

void ClipingPlane::OnUpdate() {
  const engine::Vec3 position = transform().position();
  const engine::Vec3 normal = transform().up();
  for (const auto& renderer : renderers) {
    if (!renderer) continue;
    // The material is shared, so other renderers that use it get the same plane.
    engine::Material& shared = *renderer->sharedMaterial();
    shared.SetVector("_PlanePos", {position.x, position.y, position.z, 0});
    shared.SetVector("_PlaneNormal", {normal.x, normal.y, normal.z, 0});
  }
  if (followGravity) RotatePlane();
}

void ClipingPlane::RotatePlane() {
  auto* physics = world().FindService<engine::PhysicsWorld>();
  if (!physics) return;
  const auto hit = physics->Raycast(transform().position(), engine::Vec3::Down());
  // The rotation is replaced, not added to: over level ground, where the normal is straight up, it
  // becomes identity and any earlier heading is lost.
  if (hit) transform().SetRotation(engine::Quat::FromToRotation(engine::Vec3::Up(), hit->normal));
}
