/*
 * Enters the trunk climber's component types in the global registry, each with its named fields, a
 * short description of each field and, for two of them, handlers that can be called by name. The
 * names are plain strings beside member pointers, so renaming a C++ member does not rename its
 * entry. Run-time state such as listTrunk, score or check is left out.
 */
#include "game/minigames/trunkclimber/RegisterTrunkClimberComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/trunkclimber/BranchController.h"
#include "game/minigames/trunkclimber/CameraController.h"
#include "game/minigames/trunkclimber/GameManager.h"
#include "game/minigames/trunkclimber/ParentPlayerController.h"
#include "game/minigames/trunkclimber/PlayerController.h"
#include "game/minigames/trunkclimber/TrunkController.h"
#include "game/minigames/trunkclimber/UIManager.h"

void RegisterTrunkClimberComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = GameManager;
  // Several of these are more than fixed settings: ParentPlayerController changes maxNumberOfTrunk
  // and trunkExistTime during a run, so the values here are only where it starts. The two tags in
  // the descriptions matter to the code. Pieces without the Trunk tag would not count towards the
  // cap, and one would be added every free frame; branches without the Branch tag would neither
  // stop nor kill the runner. The letters field is inherited from LetterGame.
  registry.Register<M>("GameManager")
      .Field("maxBranchScale", &M::maxBranchScale, "exclusive bound of a branch's extra length")
      .Field("waitTimeMoveAndDestroyTrunk", &M::waitTimeMoveAndDestroyTrunk,
             "seconds between checks for passed pieces")
      .Field("minWaitTime", &M::minWaitTime, "seconds between pieces swept after the game over")
      .Field("trunkExistTime", &M::trunkExistTime, "seconds a passed piece slides away")
      .Field("maxNumberOfTrunk", &M::maxNumberOfTrunk, "pieces made only while fewer exist")
      .Field("trunkMovingSpeed", &M::trunkMovingSpeed, "sliding speed of a passed piece")
      .Field("trunkRotatingSpeed", &M::trunkRotatingSpeed, "degrees a second of a trunk turn")
      .Field("coinFrequency", &M::coinFrequency, "chance of a letter when one is drawn")
      .Field("threeBranchFrequency", &M::threeBranchFrequency, "chance of three branches")
      .Field("twoBranchFrequency", &M::twoBranchFrequency, "chance of two branches")
      .Field("oneBranchFrequency", &M::oneBranchFrequency, "chance of one branch")
      .Field("playerController", &M::playerController, "the runner")
      .Field("parentPlayer", &M::parentPlayer, "the runner's moving parent")
      .Field("firstTrunk", &M::firstTrunk, "the scene's own first piece")
      .Field("trunkPrefab", &M::trunkPrefab, "a trunk piece, tagged Trunk")
      .Field("branchPrefab", &M::branchPrefab, "a branch pointing along +z, tagged Branch")
      .Field("gameOverSound", &M::gameOverSound, "played when the runner dies")
      .Field("winSound", &M::winSound, "played when the word is complete")
      .Field("winParticles", &M::winParticles, "played when the word is complete")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Handler("StartGame", &M::StartGame)
      .Handler("GameOver", &M::GameOver);
  using P = PlayerController;
  // The flags other classes read, such as isPlayerRunning and touchDisable, are left out because
  // the runner sets them itself. rotateAngle suits the four sides at 90: new branches are placed
  // straight up, down, front or back, so another angle would stop the older ones between those
  // sides.
  registry.Register<P>("PlayerController")
      .Field("parentPlayerController", &P::parentPlayerController, "the runner's moving parent")
      .Field("gameManager", &P::gameManager, "the game")
      .Field("animator", &P::animator, "plays the run and death states")
      .Field("dieAnim", &P::dieAnim, "the death state; its length sets the wait after death")
      .Field("runAnim", &P::runAnim, "the state played while running")
      .Field("trunkHitSound", &P::trunkHitSound, "played when a branch hits the runner")
      .Field("trunkTurnSound", &P::trunkTurnSound, "played at every trunk turn")
      .Field("mainCam", &P::mainCam, "the view the runner must stay in; the main camera when empty")
      .Field("rotateAngle", &P::rotateAngle, "degrees of one trunk turn");
  using R = ParentPlayerController;
  // Speeds are in units a second and a piece is one unit long, so 8 means eight pieces run past
  // each second. An updateValueScore of 0 or less turns the speed-ups off. movingDirection is not
  // offered here and keeps its default of +x.
  registry.Register<R>("ParentPlayerController")
      .Field("parentPlayerMovingSpeed", &R::parentPlayerMovingSpeed, "running speed")
      .Field("maxPlayerMovingSpeed", &R::maxPlayerMovingSpeed, "speed limit")
      .Field("updateValueScore", &R::updateValueScore, "a speed-up every multiple of this score")
      .Field("movingSpeedAddedValue", &R::movingSpeedAddedValue, "speed added at a speed-up")
      .Field("gameManager", &R::gameManager, "the game")
      .Field("playerController", &R::playerController, "the runner");
  using C = CameraController;
  // The runner dies by its place on the screen, so camSpeedFactor bears on how hard the game is as
  // well as on how it looks.
  registry.Register<C>("CameraController")
      .Field("camSpeedFactor", &C::camSpeedFactor, "share of the runner's speed")
      .Field("gameManager", &C::gameManager, "the game")
      .Field("parentPlayerController", &C::parentPlayerController, "the runner's moving parent")
      .Field("playerController", &C::playerController, "the runner")
      .Field("colors", &C::colors, "background colours, one drawn at the start");
  using B = BranchController;
  // Only the timing of the growth is set here; the bound on a branch's extra length is
  // GameManager's maxBranchScale.
  registry.Register<B>("BranchController")
      .Field("timeScale", &B::timeScale, "seconds of the growth")
      .Field("timeToWaitToScaleAfterBranchVisible", &B::timeToWaitToScaleAfterBranchVisible,
             "seconds between coming into view and growing");
  // The piece count goes by the Trunk tag, so this component has no part in it.
  registry.Register<TrunkController>("TrunkController")
      .Field("isMoved", &TrunkController::isMoved, "unused mark");
  using U = UIManager;
  // GameManager registers a StartGame handler too; this one only passes the call on to it, so a
  // button bound to either starts the same run.
  registry.Register<U>("UIManager")
      .Field("gameManager", &U::gameManager, "the game")
      .Field("tapToStart", &U::tapToStart, "the start prompt and button")
      .Field("menuButtons", &U::menuButtons, "the game-over menu")
      .Handler("StartGame", &U::StartGame)
      .Handler("EndGame", &U::EndGame)
      .Handler("RestartGame", &U::RestartGame);
}
