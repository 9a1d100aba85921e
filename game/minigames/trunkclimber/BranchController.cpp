/*
 * Lengthens a branch along its local z axis by a random amount. The start fixes both scales, the
 * update waits for this object to be seen, and a sequence then blends the parent's scale from one
 * to the other.
 */
#include "game/minigames/trunkclimber/BranchController.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/minigames/trunkclimber/GameManager.h"

void BranchController::OnStart() {
  engine::Transform* root = transform().parent();
  temp = world().FindWithTag("TrunkManager");
  const GameManager* manager = temp ? temp->GetComponent<GameManager>() : nullptr;
  if (!root || !manager) return;
  // The upper bound is exclusive: a `maxBranchScale` of 5 gives lengths of 1 to 4.
  lengthToScale = static_cast<float>(engine::Random::Shared().Range(1, manager->maxBranchScale));
  startScale = root->localScale();
  endScale = startScale + engine::Vec3{0, 0, lengthToScale};
}

void BranchController::OnUpdate() {
  if (disableCheck || !temp || !transform().parent() || !Visible()) return;
  // Set before the sequence starts, so later frames cannot start a second growth.
  disableCheck = true;
  StartSequence(Grow());
}

// In front of the camera and inside its view.
bool BranchController::Visible() const {
  const engine::Camera* camera = engine::Camera::Main(world());
  if (!camera) return false;
  const engine::Vec3 view = camera->WorldToViewportPoint(transform().position());
  return view.z > 0 && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

engine::Sequence BranchController::Grow() {
  co_await engine::WaitSeconds(timeToWaitToScaleAfterBranchVisible);
  engine::Transform* root = transform().parent();
  // From a z of 1 with a length of 3, half the time gives 2.5. A `timeScale` of 0 skips the loop.
  for (double elapsed = 0; root && elapsed < timeScale; elapsed += world().clock().deltaTime()) {
    root->SetLocalScale(
        engine::Vec3::Lerp(startScale, endScale, static_cast<float>(elapsed / timeScale)));
    co_await engine::NextFrame();
  }
  // The last step in the loop falls short of the end, so the exact scale is set here.
  if (root) root->SetLocalScale(endScale);
}
