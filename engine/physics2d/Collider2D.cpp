/*
 * Keeps a collider's Box2D fixtures in step with its settings and its transform. Attach puts the
 * fixtures on the Rigidbody2D found for the transform, or on a static body of the collider's own
 * when there is none. Setters rebuild them through Refresh, while Sync compares transform versions
 * and does only the work a change needs. The shapes themselves come from BuildShapes, and
 * placement_ records the pose and scale they were last built with.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

// An exit still owed to the other side of a pair must not outlive this collider.
Collider2D::~Collider2D() {
  if (physics_) physics_->dispatcher_.Purge(*this);
}

void Collider2D::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  Refresh();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  Refresh();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  // Rebuilt, since contacts already made keep the bounciness they were made with.
  Refresh();
}

int Collider2D::layer() const {
  return object().layer();
}

bool Collider2D::CompareTag(std::string_view tag) const {
  return object().CompareTag(tag);
}

void Collider2D::OnEnable() {
  physics_ = &world().Service<Physics2D>();
  physics_->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (simulated()) physics_->RemoveCollider(*this);
}

void Collider2D::Refresh() {
  // Settings changed while not simulated are just stored; Attach builds from them later.
  if (!simulated()) return;
  DestroyFixtures();
  BuildFixtures();
  if (attachedBody_) attachedBody_->UpdateMass();
}

void Collider2D::ReportShapeError(std::string_view problem) const {
  Log::Error(typeName() + " on '" + object().Path() + "': " + std::string(problem));
}

b2Body* Collider2D::body() const {
  return attachedBody_ ? attachedBody_->body_ : ownBody_;
}

void Collider2D::Attach() {
  // The body must be settled first, because both CurrentPlacement and BuildFixtures depend on
  // which one is in use.
  attachedBody_ = physics_->FindBodyFor(transform());
  if (!attachedBody_) ownBody_ = physics_->CreateStaticBody(transform(), *this);
  placement_ = CurrentPlacement();
  syncedVersion_ = transform().version();
  BuildFixtures();
  if (attachedBody_) attachedBody_->UpdateMass();
}

void Collider2D::Detach() {
  // Fixtures go before the body, since destroying a Box2D body frees its fixtures and would leave
  // fixtures_ dangling.
  DestroyFixtures();
  Rigidbody2D* was = attachedBody_;
  attachedBody_ = nullptr;
  if (ownBody_) {
    physics_->simulation().DestroyBody(ownBody_);
    ownBody_ = nullptr;
  }
  if (was) was->UpdateMass();
}

void Collider2D::BuildFixtures() {
  ShapeList shapes;
  BuildShapes(placement_, shapes);
  for (const auto& shape : shapes) {
    b2FixtureDef definition;
    definition.shape = shape.get();
    definition.density = 1;
    definition.friction = 0.4f;
    definition.restitution = bounciness_;
    definition.isSensor = isTrigger_;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // CreateFixture clones the shape, so the local list can be freed on return.
    fixtures_.push_back(body()->CreateFixture(&definition));
  }
}

void Collider2D::DestroyFixtures() {
  if (fixtures_.empty()) return;
  b2Body* owner = fixtures_.front()->GetBody();
  // The simulation does not wake what rested on a shape that goes away.
  physics_->WakeNeighbours(*owner);
  for (b2Fixture* fixture : fixtures_) owner->DestroyFixture(fixture);
  fixtures_.clear();
}

ShapePlacement2D Collider2D::CurrentPlacement() const {
  const Vec3 scale = transform().lossyScale();
  ShapePlacement2D placement;
  placement.scale = {scale.x, scale.y};
  // Its own static body sits at its pose; on another object's body, it is placed relative to it.
  if (attachedBody_)
    placement.pose = Pose2D::Of(attachedBody_->transform()).Relative(Pose2D::Of(transform()));
  return placement;
}

void Collider2D::Sync() {
  if (transform().version() == syncedVersion_) return;
  syncedVersion_ = transform().version();
  // A changed parent or an added or removed Rigidbody2D can mean another body, and fixtures cannot
  // move between bodies.
  if (physics_->FindBodyFor(transform()) != attachedBody_) {
    Detach();
    Attach();
    return;
  }
  if (ownBody_) {
    const Pose2D pose = Pose2D::Of(transform());
    // SetTransform wakes nothing by itself, hence a call on each side of the move.
    physics_->WakeNeighbours(*ownBody_);
    ownBody_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
    physics_->WakeNeighbours(*ownBody_);
  }
  const ShapePlacement2D placement = CurrentPlacement();
  // A static collider moved from x = 2 to x = 5 stops here, as its placement holds only scale.
  // Returning without storing the new placement lets small drifts add up against the last built
  // one until they count.
  if (placement.Near(placement_)) return;
  placement_ = placement;
  Refresh();
}

}  // namespace engine
