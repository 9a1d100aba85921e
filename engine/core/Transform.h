#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class Object;

// Position, rotation and scale of an object, and its place in the hierarchy. Every object has
// exactly one; it lives and dies with its object.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return owner_; }
  const std::shared_ptr<Lifeline>& lifeline() const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Reparents; with `worldPositionStays` the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void DetachChildren();

  // Local pose, relative to the parent.
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  void SetLocalPositionAndRotation(const Vec3& position, const Quat& rotation);

  // World pose.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  // The world scale, exact only without skew (rotated parents with non-uniform scale).
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(Quat::Euler(degrees)); }
  void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  Vec3 forward() const { return rotation() * Vec3::Forward(); }

  void Translate(const Vec3& delta, bool inWorldSpace = false);
  void Rotate(const Vec3& eulerDegrees, bool inWorldSpace = false);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& worldPoint, const Vec3& worldUp = Vec3::Up());

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const;
  Vec3 TransformVector(const Vec3& local) const;
  Vec3 InverseTransformVector(const Vec3& world) const;

  // Bumped on every change of this transform or an ancestor; lets caches (physics, render) skip
  // unchanged objects.
  uint64_t version() const { return version_; }

 private:
  friend class World;
  void MarkDirty();
  void RemoveChild(Transform& child);

  Object& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::One();
  mutable Mat4 localToWorld_ = Mat4::Identity();
  mutable bool dirty_ = false;
  uint64_t version_ = 0;
};

}  // namespace engine
