#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/minigames/rope/Rope.h"
#include "game/minigames/rope/RopeCutter.h"
#include "game/minigames/rope/RopeLevelManager.h"

namespace quillora::test {

// Cuts the chains of a running rope scene where a finger would: a tap on a link, once the
// letter under it hangs still over the duck.
class RopeDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Quarnel::RopeLevelManager;

  explicit RopeDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }

  // Chain 0 or 1, while it holds its letter.
  static engine::Object* Chain(int index) {
    const engine::Ref<engine::Object>& chain = index == 0 ? manager().ropeobj1 : manager().ropeobj2;
    return chain ? chain.get() : nullptr;
  }
  static engine::Object* Letter(int index) {
    engine::Object* chain = Chain(index);
    engine::Transform* point = chain ? chain->transform().GetChild(1) : nullptr;
    return point && point->childCount() > 0 ? &point->GetChild(0)->object() : nullptr;
  }
  static bool Needed(const engine::Object& letter) {
    const auto& keys = manager().keys;
    return std::find(keys.begin(), keys.end(), letter.name()) != keys.end();
  }

  // The chain's weight hangs still below its hook, so a cut drops the letter straight down.
  static bool Still(int index) {
    engine::Object* chain = Chain(index);
    const Rope* rope = chain ? chain->GetComponent<Rope>() : nullptr;
    if (!rope || !rope->hook || !Letter(index)) return false;
    const engine::Transform& point = *chain->transform().GetChild(1);
    const auto* body = point.object().GetComponent<engine::Rigidbody2D>();
    const float drift = point.position().x - rope->hook->transform().position().x;
    return body && body->velocity().Magnitude() < kStill && std::abs(drift) < kStraight;
  }

  // The screen point of the chain's first link, below its hook.
  engine::Vec2 FirstLink(int index) const {
    const engine::Object& chain = *Chain(index);
    const engine::Transform* link = chain.transform().GetChild(kFirstLink);
    const engine::Camera& camera = *harness_.world().FindObjectOfType<RopeCutter>()->cam;
    const engine::Vec3 screen =
        camera.WorldToScreenPoint(link ? link->position() : chain.transform().position());
    return {screen.x, screen.y};
  }

  void Cut(int index) const {
    harness_.Tap(FirstLink(index));
    harness_.RunFrames(2);
  }

  // Cuts one chain whose letter is still needed, once it hangs still, and waits for the letter
  // to land; false when none came.
  bool FeedOne(double seconds = 15) const {
    int chosen = -1;
    const bool ready = harness_.RunUntil(
        [&] {
          for (int index = 0; index < 2; ++index) {
            engine::Object* letter = Letter(index);
            if (letter && Needed(*letter) && Still(index)) chosen = index;
          }
          return chosen >= 0;
        },
        seconds);
    if (!ready) return false;
    const engine::Ref<engine::Object> letter = Letter(chosen);
    Cut(chosen);
    return harness_.RunUntil([&] { return !letter; }, 5);
  }

  bool PlayWord() const {
    for (int cut = 0; cut < 40 && !manager().keys.empty(); ++cut) {
      if (!FeedOne()) return false;
    }
    return manager().keys.empty();
  }

 private:
  // The chain's children before its links: the hook, the weight and the link template.
  static constexpr int kFirstLink = 3;
  static constexpr float kStill = 0.25f;
  static constexpr float kStraight = 0.25f;

  engine::testing::World& harness_;
};

}  // namespace quillora::test
