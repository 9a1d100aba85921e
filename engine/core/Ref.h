#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object or component and every handle to it; cleared the moment it is destroyed.
struct Lifeline {
  bool alive = true;
};

// A handle to an object or component that reads as absent once its target is destroyed, even
// before the target's memory goes at the end of the frame. Fields that outlive a frame (static
// `instance` registrations included) hold these, never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifeline_(target ? target->lifeline() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.get()), lifeline_(other.lifeline()) {}

  T* get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  // Same target, whether or not it is still alive.
  bool operator==(const Ref& other) const { return target_ == other.target_; }
  bool operator==(const T* other) const { return get() == other; }

  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
  // The target even when destroyed: only for bookkeeping that never dereferences it.
  T* address() const { return target_; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Lifeline> lifeline_;
};

// Casts a handle down to a derived type; empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
