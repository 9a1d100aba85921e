/*
 * Keeps each object's local pose and its parent and child links, and works out world poses from
 * them on demand. Setters store local values and call MarkDirty, which flags the whole subtree;
 * localToWorldMatrix rebuilds a flagged matrix the next time it is read, parents first. World
 * setters convert into the parent's space and then go through the local ones. SetParent moves a
 * transform between its parent's child list and the scene's root list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// Borrows the object's lifeline, so a Ref to a transform reads as absent as soon as its object is
// destroyed.
const std::shared_ptr<Lifeline>& Transform::lifeline() const {
  return owner_.lifeline();
}

Transform& Transform::root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* child : children_) {
    if (!child->owner_.alive() || child->owner_.name() != first) continue;
    if (slash == std::string_view::npos) return child;
    // A failed branch moves on to the next child of the same name: with two children called Arm,
    // "Arm/Hand" is found even if only the second has a Hand.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const auto& roots = owner_.scene().rootObjects();
    auto it = std::find(roots.begin(), roots.end(), &owner_);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the erase, so the size is the last slot: moving B to 2 in A B C D leaves A C D,
  // then gives A C B D.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  ++parent_->version_;
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose is read before the links change, because position() and rotation() go through
  // parent_.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();

  if (parent_) {
    parent_->RemoveChild(*this);
  } else {
    // Must come before scene_ changes below, since SetRoot edits the list of the scene the object
    // is in now.
    owner_.world().SetRoot(owner_, false);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    owner_.scene_ = parent_->owner_.scene_;
  } else {
    owner_.world().SetRoot(owner_, true);
  }

  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ = parent_ ? Quat::Inverse(parent_->rotation()) * worldRotation : worldRotation;
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::One();
    // A parent axis scaled to zero cannot be divided out, so the world value is kept; otherwise 6
    // under a parent scale of 2 becomes 3.
    auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
    localScale_ = Vec3{divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
  }
  MarkDirty();
  owner_.UpdateActiveInHierarchy();
}

// Each SetParent call takes the child out of children_, which ends the loop. Working from the
// back, children A B C join the roots as C B A.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform& child) {
  children_.erase(std::find(children_.begin(), children_.end(), &child));
  ++version_;
}

void Transform::SetLocalPosition(const Vec3& position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  localRotation_ = rotation.Normalized();
  MarkDirty();
}

void Transform::SetLocalScale(const Vec3& scale) {
  localScale_ = scale;
  MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vec3& position, const Quat& rotation) {
  localPosition_ = position;
  localRotation_ = rotation.Normalized();
  MarkDirty();
}

Vec3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return Vec3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPosition(const Vec3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ ? Quat::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::Translate(const Vec3& delta, bool inWorldSpace) {
  SetPosition(position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool inWorldSpace) {
  const Quat turn = Quat::Euler(eulerDegrees);
  if (inWorldSpace) {
    SetRotation(turn * rotation());
  } else {
    SetLocalRotation(localRotation_ * turn);
  }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = Quat::AngleAxis(degrees, axis);
  // Turns the offset from the point: at x 3 around x 1, half a turn about the Y axis makes the
  // offset -2 and the position x -1.
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
  const Vec3 direction = worldPoint - position();
  // The limit is on the squared length, so a target within a millionth of a unit gives no
  // direction and the rotation is kept.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quat::LookRotation(direction, worldUp));
}

const Mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    dirty_ = false;
  }
  return localToWorld_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return localToWorldMatrix().MultiplyPoint3x4(local);
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return worldToLocalMatrix().MultiplyPoint3x4(world);
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
  return Quat::Inverse(rotation()) * world;
}

Vec3 Transform::TransformVector(const Vec3& local) const {
  return localToWorldMatrix().MultiplyVector(local);
}

Vec3 Transform::InverseTransformVector(const Vec3& world) const {
  return worldToLocalMatrix().MultiplyVector(world);
}

// Does not stop at a transform that is already dirty: its version_ and those below must still
// rise, or caches that compare versions would miss the change.
void Transform::MarkDirty() {
  ++version_;
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

}  // namespace engine
