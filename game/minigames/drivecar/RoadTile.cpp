/*
 * Changes what one road tile shows: the barrier, its lane and the letters in the slots.
 * RoadTileManager calls RefreshBarrier and then ChangeCollectableMesh when the tile moves to the
 * front, so slots hidden by the car are back before the next letter goes in. Barrier and slots are
 * reused, while the letter models are destroyed and copied anew.
 */
#include "game/minigames/drivecar/RoadTile.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
// Our letter meshes are one unit tall; on the road they stand about a lane high.
constexpr float kLetterScale = 2.4f;
}  // namespace

void RoadTile::RefreshBarrier() {
  if (barrier) {
    barrier->object().SetActive(true);
    engine::Vec3 place = barrier->localPosition();
    place.z = engine::Random::Shared().Value() > 0.5f ? laneOffset : -laneOffset;
    barrier->SetLocalPosition(place);
  }
  for (const engine::Ref<engine::Object>& slot : collectables)
    if (slot) slot->SetActive(true);
}

void RoadTile::ChangeCollectableMesh(const engine::Object& model, const std::string& nameValue) {
  for (const engine::Ref<engine::Object>& slot : collectables) {
    if (!slot) continue;
    engine::Transform& holder = slot->transform();
    for (engine::Transform* old : holder.children()) world().Destroy(old->object());
    engine::Object& letter = world().Instantiate(model, &holder);
    letter.transform().SetLocalPositionAndRotation(engine::Vec3::Zero(), engine::Quat::Identity());
    letter.transform().SetLocalScale(engine::Vec3::One() * kLetterScale);
    // CarModel reports this name as the letter that was hit, so it has to be the letter's key.
    letter.SetName(nameValue);
    // The template is kept inactive, so its copy has to be switched on.
    letter.SetActive(true);
  }
}

void RoadTile::DisableBarrier() {
  if (barrier) barrier->object().SetActive(false);
}

engine::Vec3 RoadTile::GetwinColliderPos() const {
  return winCollider ? winCollider->transform().position() : transform().position();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
