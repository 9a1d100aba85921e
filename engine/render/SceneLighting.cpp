/*
 * Keeps one set of light values per world, created by Of on demand, and computes from them the
 * diffuse colour of a surface in Shade.
 */
#include "engine/render/SceneLighting.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"

namespace engine {

SceneLighting& SceneLighting::Of(World& world) {
  if (auto* lighting = world.FindService<SceneLighting>()) return *lighting;
  auto lighting = std::make_shared<SceneLighting>();
  SceneLighting& result = *lighting;
  world.SetService(std::move(lighting));
  return result;
}

Color SceneLighting::Shade(const Color& albedo, const Vec3& normal) const {
  // Negated because `direction` points away from the light. A surface turned away gets 0 and keeps
  // only the ambient part. With the defaults, a normal straight up gives about 0.795 * 0.85 =
  // 0.68, so red light is 0.42 + 0.68 = 1.10; nothing here limits it to 1.
  const float facing = std::max(0.0f, -Vec3::Dot(normal, direction)) * keyIntensity;
  const Color light = ambientColor + keyColor * facing;
  return {albedo.r * light.r, albedo.g * light.g, albedo.b * light.b, albedo.a};
}

}  // namespace engine
