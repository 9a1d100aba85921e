/*
 * Scrolls a material's texture sideways by frame time, writing the new offset every frame.
 */
#include "game/minigames/drivecar/ParallexImageOffset.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void ParallexImageOffset::OnCreate() {
  myRenderer = GetComponent<engine::MeshRenderer>();
}

void ParallexImageOffset::OnUpdate() {
  position += speed / 300 * static_cast<float>(world().clock().deltaTime());
  // Subtracting keeps the overshoot, so 1.02 becomes 0.02 and the picture does not jump.
  if (position > 1) position -= 1;
  newOffset = {position, yOffset};
  if (myRenderer) myRenderer->material().mainTextureOffset = newOffset;
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
