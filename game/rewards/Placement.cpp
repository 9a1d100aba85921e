/*
 * Looks for a RectTransform on the object at each call and sets the world position through
 * whichever transform applies.
 */
#include "game/rewards/Placement.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void PlaceAt(engine::Transform& transform, const engine::Vec3& world) {
  if (auto* rect = transform.object().GetComponent<engine::RectTransform>()) {
    rect->SetPosition(world);
  } else {
    transform.SetPosition(world);
  }
}
