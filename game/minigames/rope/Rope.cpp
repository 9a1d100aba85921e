/*
 * Builds the chain once at start. A random link count is drawn, then each link is instantiated
 * under this object, hinged to the body before it and moved so that their anchors meet. The walk
 * begins at `hook`, and the last link's body is handed to `weigth`, which hangs itself from it.
 */
#include "game/minigames/rope/Rope.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/minigames/rope/Weight.h"

namespace {

// Links made at one spot would be pulled apart by their hinges only over seconds: the link is
// put where its anchor meets the previous body's.
void PlaceAtJoint(engine::Transform& link, const engine::HingeJoint2D& hinge,
                  const engine::Transform& previous) {
  // With unrotated, unscaled bodies, a previous body at y 5, a connected anchor of -0.5 and an own
  // anchor of 0.5 put the link at 4.5 - 0.5 = 4.
  const engine::Vec2 joined = hinge.connectedAnchor();
  const engine::Vec2 own = hinge.anchor();
  link.SetPosition(previous.TransformPoint({joined.x, joined.y, 0}) -
                   link.TransformVector({own.x, own.y, 0}));
}

}  // namespace

void Rope::OnStart() {
  // The upper bound is exclusive, so the + 1 lets 11 links be drawn.
  links = engine::Random::Shared().Range(kFewestLinks, kMostLinks + 1);
  GenerateRope();
}

void Rope::GenerateRope() {
  if (!linkPrefab) {
    engine::Log::Error(object().Path() + ": Rope.linkPrefab is not set");
    return;
  }
  engine::Rigidbody2D* previous = hook.get();
  for (int i = 0; i < links; ++i) {
    engine::Object& link = world().Instantiate(*linkPrefab, &transform());
    link.SetActive(true);
    if (auto* hinge = link.GetComponent<engine::HingeJoint2D>()) {
      hinge->SetConnectedBody(previous);
      if (previous) PlaceAtJoint(link.transform(), *hinge, previous->transform());
    }
    previous = link.GetComponent<engine::Rigidbody2D>();
  }
  if (weigth && previous) weigth->ConnectRopeEnd(*previous);
}
