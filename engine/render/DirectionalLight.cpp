/*
 * Copies the light's settings into its world's one SceneLighting, so with several enabled lights
 * the last applied wins.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/core/Transform.h"
#include "engine/render/SceneLighting.h"

namespace engine {

void DirectionalLight::Apply() {
  SceneLighting& lighting = SceneLighting::Of(world());
  lighting.direction = transform().forward();
  lighting.keyColor = color;
  lighting.keyIntensity = intensity;
  lighting.ambientColor = ambientColor;
}

}  // namespace engine
