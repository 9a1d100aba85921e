#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "game/minigames/branches/BranchesLevelManager.h"
#include "game/minigames/branches/LetterBasket.h"

namespace quillora::test {

// Taps the letters hanging on the tree of a running branches scene where they show on screen.
class BranchesDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Belmun::BranchesLevelManager;

  explicit BranchesDriver(engine::testing::World& harness) : harness_(harness) {}

  static Manager& manager() { return *Manager::instance.get(); }

  // A hanging letter of that key, or any still needed when the key is empty.
  static engine::Object* Hanging(const std::string& key = "") {
    for (const auto& place : manager().Locations) {
      if (!place || !place->object().activeInHierarchy() || place->childCount() == 0) continue;
      engine::Object& letter = place->GetChild(0)->object();
      if (key.empty() ? Needed(letter.name()) : letter.name() == key) return &letter;
    }
    return nullptr;
  }
  static bool Needed(const std::string& key) {
    return std::find(manager().keys.begin(), manager().keys.end(), key) != manager().keys.end();
  }

  // Through the camera the basket reads taps with.
  static engine::Vec2 ScreenPoint(const engine::Object& letter) {
    using Basket = com::Orblin::Verdanta::MiniGames::Belmun::LetterBasket;
    const Basket* basket = letter.world().FindObjectOfType<Basket>();
    const engine::Vec3 screen = basket->mainCam->WorldToScreenPoint(letter.transform().position());
    return {screen.x, screen.y};
  }

  void Tap(const engine::Object& letter) const {
    harness_.Tap(ScreenPoint(letter));
    harness_.RunFrames(2);
  }

  // Taps one needed letter and waits until the basket has it; false when none hangs or it
  // never arrives.
  bool CatchOne() const {
    const engine::Object* letter = Hanging();
    if (!letter) return false;
    const size_t before = manager().keys.size();
    Tap(*letter);
    return harness_.RunUntil([&] { return manager().keys.size() < before; }, 3);
  }

  // Catches every letter of the word; false when a letter could not be caught.
  bool PlayWord() const {
    while (!manager().keys.empty())
      if (!CatchOne()) return false;
    return true;
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test
