#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/physics2d/ShapePlacement2D.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Physics2D;
class Rigidbody2D;

// A shape in the 2D simulation. It moves with the nearest enabled Rigidbody2D on its object or
// an ancestor; without one it is static, and moving its transform moves it. Sizes scale with
// the transform. A trigger reports overlaps instead of colliding. Its layer and tag are its
// object's.
class Collider2D : public Component {
 public:
  using ShapeList = std::vector<std::unique_ptr<b2Shape>>;

  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // How much of its speed a body keeps when it hits this shape: 0 stops dead, 1 bounces back
  // fully. Of two touching shapes the bouncier one counts. Impacts slower than 1 unit per
  // second never bounce, so resting bodies settle.
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  Rigidbody2D* attachedRigidbody() const { return attachedBody_; }
  int layer() const;
  bool CompareTag(std::string_view tag) const;
  // Whether the collider takes part in the simulation now.
  bool simulated() const { return contactId_ != 0; }
  // Names this enable of the collider in contact bookkeeping; 0 while out of the simulation.
  uint64_t contactId() const { return contactId_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The collider's shapes in its body's frame; logs and adds nothing when the settings make no
  // valid shape.
  virtual void BuildShapes(const ShapePlacement2D& placement, ShapeList& shapes) const = 0;
  // Rebuilds the shapes after a setting changed.
  void Refresh();
  // An authoring problem, named by the collider's type and object.
  void ReportShapeError(std::string_view problem) const;

 private:
  friend class Physics2D;
  friend class ContactDispatcher2D;
  friend class Rigidbody2D;
  friend void RegisterPhysics2DComponents();

  // Finds its body (or makes its own static one) and builds its shapes.
  void Attach();
  void Detach();
  b2Body* body() const;
  void BuildFixtures();
  void DestroyFixtures();
  ShapePlacement2D CurrentPlacement() const;
  // Follows transform changes: a new parent body, a move of its own static body, a new
  // placement on its body.
  void Sync();

  bool isTrigger_ = false;
  Vec2 offset_;
  float bounciness_ = 0;

  Physics2D* physics_ = nullptr;
  Rigidbody2D* attachedBody_ = nullptr;
  b2Body* ownBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  ShapePlacement2D placement_;
  uint64_t syncedVersion_ = 0;
  uint64_t contactId_ = 0;
};

}  // namespace engine
