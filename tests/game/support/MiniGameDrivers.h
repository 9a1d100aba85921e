#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "BranchesDriver.h"
#include "ChickenDriver.h"
#include "DrawPathDriver.h"
#include "HatMemoryDriver.h"
#include "HoleAndColourDriver.h"
#include "PlatformerDriver.h"
#include "SoccerShootDriver.h"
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
      {"Chicken",
       [](engine::testing::World& harness) {
         if (!ChickenDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no chicken manager";
         if (!ChickenDriver(harness).PlayWord())
           return ::testing::AssertionFailure() << "the chicken never caught the whole word";
         return ::testing::AssertionSuccess();
       }},
      {"DrawPath",
       [](engine::testing::World& harness) {
         if (!DrawPathDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no draw path manager";
         if (!DrawPathDriver(harness).PlayWord())
           return ::testing::AssertionFailure() << "the boy's walk did not collect the word";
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
      {"HoleAndColour",
       [](engine::testing::World& harness) {
         if (!HoleAndColourDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no hole and colour manager";
         if (!HoleAndColourDriver(harness).PlayWord())
           return ::testing::AssertionFailure() << "a letter carrier was never swallowed";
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
      {"SoccerShoot",
       [](engine::testing::World& harness) {
         if (!SoccerShootDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no soccer shoot manager";
         if (!SoccerShootDriver(harness).PlayWord())
           return ::testing::AssertionFailure() << "a letter was never kicked in";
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
  };
  return drivers;
}

}  // namespace quillora::test
