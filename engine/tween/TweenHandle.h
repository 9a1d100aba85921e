#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

// Keeps hold of a tween without keeping it alive: reads as empty once the tween completed,
// was killed or died with its target. What fields that outlive a frame hold.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}

  Tween* get() const {
    const std::shared_ptr<Tween> tween = tween_.lock();
    return tween && tween->active() ? tween.get() : nullptr;
  }
  Tween* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void Kill(bool complete = false) const {
    if (Tween* tween = get()) tween->Kill(complete);
  }
  void reset() { tween_.reset(); }

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
