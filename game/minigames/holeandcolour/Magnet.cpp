/*
 * Keeps a list of the bodies inside the trigger and pushes each one towards the magnet on every
 * physics step while a finger is moving. Enter and exit events fill and empty the list, and the
 * underground trigger also takes out a body that has fallen in. The game-over and moving flags are
 * static members of the level manager.
 */
#include "game/minigames/holeandcolour/Magnet.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/minigames/holeandcolour/HoleVSColor_LevelManger.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
using Manager = HoleVSColor_LevelManger;
}  // namespace

void Magnet::OnCreate() {
  if (!Instance) Instance = this;
}

void Magnet::OnStart() {
  magnet = &transform();
  affectedRigidbodies.clear();
}

void Magnet::OnFixedUpdate() {
  // Emptied handles go first, because the loop below uses each body without checking it.
  std::erase_if(affectedRigidbodies, [](const engine::Ref<engine::Rigidbody>& rb) { return !rb; });
  if (Manager::isGameover || !Manager::isMoving || !magnet) return;
  const float step = static_cast<float>(world().clock().fixedDeltaTime());
  // The offset is not normalised, so the pull grows with distance: at magnetForce 100 and a step
  // of 0.02, a body 0.5 away gets a force of 1, and one 1 away gets 2.
  for (const auto& rb : affectedRigidbodies)
    rb->AddForce((magnet->position() - rb->transform().position()) * magnetForce * step);
}

// The tag is read from the collider's own object, while the body returned may belong to an object
// above it. Null means there is nothing to pull: the wrong tag, no body, or the game is over.
engine::Rigidbody* Magnet::Pullable(engine::Collider& other) {
  const engine::Object& touched = other.object();
  if (Manager::isGameover || !(touched.CompareTag("Obstacle") || touched.CompareTag("Object")))
    return nullptr;
  return other.attachedRigidbody();
}

void Magnet::OnTriggerEnter(engine::Collider& other) {
  if (engine::Rigidbody* rb = Pullable(other)) AddToMagnetField(*rb);
}

void Magnet::OnTriggerExit(engine::Collider& other) {
  if (engine::Rigidbody* rb = Pullable(other)) RemoveFromMagnetField(*rb);
}

void Magnet::AddToMagnetField(engine::Rigidbody& rb) {
  const auto held = std::find_if(affectedRigidbodies.begin(), affectedRigidbodies.end(),
                                 [&](const auto& in) { return in.get() == &rb; });
  // A second entry for the same body would double its pull.
  if (held == affectedRigidbodies.end()) affectedRigidbodies.emplace_back(&rb);
}

void Magnet::RemoveFromMagnetField(engine::Rigidbody& rb) {
  std::erase_if(affectedRigidbodies, [&](const auto& in) { return in.get() == &rb; });
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
