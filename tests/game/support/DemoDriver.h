#pragma once

#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "game/minigames/demo/DemoManager.h"

namespace quillora::test {

// The demo letter game plays itself: watching it to its end takes no input, only the time it
// needs to show every letter of the word three times.
class DemoDriver {
 public:
  using Manager = com::Orblin::Verdanta::MiniGames::Demo::DemoManager;

  // Three passes of 2.5 s a letter.
  static constexpr double kSecondsPerLetter = 3 * 2.5;

  explicit DemoDriver(engine::testing::World& harness) : harness_(harness) {}

  Manager* manager() { return harness_.world().FindObjectOfType<Manager>(); }

  // Runs until the demo has won; false when there is none or it is not over in time.
  bool WatchToEnd() {
    Manager* demo = manager();
    if (!demo) return false;
    const double length = kSecondsPerLetter * static_cast<double>(demo->keys.size()) + 1;
    return harness_.RunUntil([demo] { return demo->won(); }, length);
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test
