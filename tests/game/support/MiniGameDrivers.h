#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "BranchesDriver.h"
#include "FishingDriver.h"
#include "HatMemoryDriver.h"
#include "MinerDriver.h"
#include "PlatformerDriver.h"
#include "RopeDriver.h"
#include "TrunkClimberDriver.h"
#include "engine/testing/World.h"

namespace quillora::test {

// Plays a running mini-game to its win by scripted input only, from the frame its scene has
// loaded; a failure says where it stopped.
using MiniGamePlay = std::function<::testing::AssertionResult(engine::testing::World&)>;

// Every mini-game's driver, by the name of its scene. A game joins the rotation with its driver
// here, so the every-level test can play it.
inline const std::map<std::string, MiniGamePlay>& MiniGameDrivers() {
  static const std::map<std::string, MiniGamePlay> drivers{
      {"Branches",
       [](engine::testing::World& harness) {
         if (!BranchesDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no branches manager";
         if (!BranchesDriver(harness).PlayWord())
           return ::testing::AssertionFailure() << "a letter on the tree could not be caught";
         return ::testing::AssertionSuccess();
       }},
      {"HatMemory",
       [](engine::testing::World& harness) {
         if (!HatMemoryDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no hat memory manager";
         if (!HatMemoryDriver(harness).PlayWord())
           return ::testing::AssertionFailure() << "a hat memory turn never came";
         return ::testing::AssertionSuccess();
       }},
      {"Platformer",
       [](engine::testing::World& harness) {
         if (!PlatformerDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no platformer manager";
         if (!PlatformerDriver(harness).PlayWord())
           return ::testing::AssertionFailure()
                  << "the platformer was "
                  << (PlatformerDriver::manager().lost() ? "lost" : "not won") << " with "
                  << PlatformerDriver::manager().keys.size() << " letters to go";
         return ::testing::AssertionSuccess();
       }},
      {"TrunkClimber",
       [](engine::testing::World& harness) {
         if (!GameManager::Instance) return ::testing::AssertionFailure() << "no trunk climber";
         if (!TrunkClimberDriver(harness).PlayWord())
           return ::testing::AssertionFailure()
                  << "the runner " << (GameManager::Instance->lost() ? "died" : "ran out of time")
                  << " with " << GameManager::Instance->keys.size() << " letters to go";
         return ::testing::AssertionSuccess();
       }},
      {"Fishing",
       [](engine::testing::World& harness) {
         if (!FishingDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no fishing manager";
         if (!FishingDriver(harness).PlayWord())
           return ::testing::AssertionFailure() << "the hook never met a letter still needed";
         return ::testing::AssertionSuccess();
       }},
      {"Miner",
       [](engine::testing::World& harness) {
         if (!MinerDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no miner manager";
         if (!MinerDriver(harness).PlayWord())
           return ::testing::AssertionFailure() << "the claw never reached a letter still needed";
         return ::testing::AssertionSuccess();
       }},
      {"Rope",
       [](engine::testing::World& harness) {
         if (!RopeDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no rope manager";
         if (!RopeDriver(harness).PlayWord())
           return ::testing::AssertionFailure() << "no letter still needed came to hang still";
         return ::testing::AssertionSuccess();
       }},
  };
  return drivers;
}

}  // namespace quillora::test
