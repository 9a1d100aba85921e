/*
 * Turns each mini-game's own driver into one common call, so a test can look a game up by scene
 * name and play it without knowing which driver it needs. An entry takes the test world, builds a
 * short-lived driver on it and runs that driver to its end; a false result becomes a gtest failure
 * with a message, a true one a success. Every entry but Demo first checks that the game's manager
 * exists, so the scene must be loaded before the call. The entries capture nothing: they act on
 * the world passed in and on the static manager of the running game.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "BranchesDriver.h"
#include "ChickenDriver.h"
#include "DemoDriver.h"
#include "DrawPathDriver.h"
#include "DriveCarDriver.h"
#include "FishingDriver.h"
#include "FlappyBirdDriver.h"
#include "HatMemoryDriver.h"
#include "HoleAndColourDriver.h"
#include "MinerDriver.h"
#include "PathGameDriver.h"
#include "PlatformerDriver.h"
#include "RopeDriver.h"
#include "SoccerShootDriver.h"
#include "TrunkClimberDriver.h"
#include "engine/testing/World.h"
#include "game/minigames/ballonroad/BallOnRoad_LevelManager.h"
#include "game/minigames/plane/Plane_LevelManager.h"

namespace quillora::test {

// Plays a running mini-game to its win by scripted input only, from the frame its scene has
// loaded; a failure says where it stopped.
using MiniGamePlay = std::function<::testing::AssertionResult(engine::testing::World&)>;

// Every mini-game's driver, by the name of its scene. A game joins the rotation with its driver
// here, so the every-level test can play it.
inline const std::map<std::string, MiniGamePlay>& MiniGameDrivers() {
  // Built once, on the first call, and shared by all later callers. A std::map walks its keys in
  // sorted order, so a loop over it visits BallOnRoad first and TrunkClimber last, whatever the
  // order below. Scene names must be unique, since one of two entries with the same name would be
  // dropped without an error.
  static const std::map<std::string, MiniGamePlay> drivers{
      {"Branches",
       [](engine::testing::World& harness) {
         if (!BranchesDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no branches manager";
         // The driver is a temporary that ends with this condition, so nothing it holds carries
         // over to the next play.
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
      {"Demo",
       [](engine::testing::World& harness) {
         // No manager is checked here; the result rests on WatchToEnd alone.
         if (!DemoDriver(harness).WatchToEnd())
           return ::testing::AssertionFailure() << "the demo never came to its end";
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
         // PlayWord gives false both when the game is lost and when 60 seconds of scene time pass,
         // so the message asks the manager which it was. A run that times out with two letters
         // left reads "the platformer was not won with 2 letters to go".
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
         // A false result with lost() set reads as "died" and any other as "ran out of time", so a
         // new way for PlayWord to fail would need its own wording here.
         if (!TrunkClimberDriver(harness).PlayWord())
           return ::testing::AssertionFailure()
                  << "the runner " << (GameManager::Instance->lost() ? "died" : "ran out of time")
                  << " with " << GameManager::Instance->keys.size() << " letters to go";
         return ::testing::AssertionSuccess();
       }},
      {"DriveCar",
       [](engine::testing::World& harness) {
         if (!DriveCarDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no drive car manager";
         if (!DriveCarDriver(harness).DriveToWin())
           return ::testing::AssertionFailure() << "the car never collected the word";
         return ::testing::AssertionSuccess();
       }},
      {"FlappyBird",
       [](engine::testing::World& harness) {
         if (!FlappyBirdDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no flappy bird manager";
         if (!FlappyBirdDriver(harness).FlyToWin())
           return ::testing::AssertionFailure() << "the bird never caught the word";
         return ::testing::AssertionSuccess();
       }},
      {"BallOnRoad",
       [](engine::testing::World& harness) {
         using Manager = com::Orblin::Verdanta::MiniGames::Tovik::BallOnRoad_LevelManager;
         // This check has to come before the next line, which dereferences instance to bind the
         // driver's Game reference. The alias is local because Plane uses the same name for
         // another type.
         if (!Manager::instance) return ::testing::AssertionFailure() << "no ball on road manager";
         if (!PathGameDriver(harness, *Manager::instance).SteerToWin())
           return ::testing::AssertionFailure() << "the ball never collected the word";
         return ::testing::AssertionSuccess();
       }},
      {"Plane",
       [](engine::testing::World& harness) {
         using Manager = com::Orblin::Verdanta::MiniGames::Belmun::Plane_LevelManager;
         if (!Manager::instance) return ::testing::AssertionFailure() << "no plane manager";
         // SteerToWin gives up after its default 40 seconds. The driver sees the manager only as a
         // PathLetterGame, which is why the ball and the plane can share it.
         if (!PathGameDriver(harness, *Manager::instance).SteerToWin())
           return ::testing::AssertionFailure() << "the plane never collected the word";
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
         // PlayWord reads keys through MinerDriver::manager() at once, and that dereferences
         // instance without a test, so an empty instance has to be caught here.
         if (!MinerDriver::Manager::instance)
           return ::testing::AssertionFailure() << "no miner manager";
         // PlayWord stops at the first delivery that fails, or after 40 casts, and succeeds only
         // when keys is empty. The message also covers a claw that did not come to rest within its
         // 10 seconds, so a failure here need not mean a bad cast.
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
  // The map lives until the program's statics are destroyed, so callers may keep the reference.
  return drivers;
}

}  // namespace quillora::test
