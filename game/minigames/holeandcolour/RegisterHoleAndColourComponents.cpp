/*
 * Describes the hole game's components to the engine's registry: a name for each type, then the
 * fields that can be authored, each with a short description. The work is split in two, the game's
 * rules and layout first, then the hole, its helpers and the screen. Members that the components
 * fill in for themselves at run time are left out. The registered names are plain strings, so
 * renaming a C++ member does not change them.
 */
#include "game/minigames/holeandcolour/RegisterHoleAndColourComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/minigames/holeandcolour/HoleGround.h"
#include "game/minigames/holeandcolour/HoleLevelVArientHolder.h"
#include "game/minigames/holeandcolour/HoleMovement.h"
#include "game/minigames/holeandcolour/HoleVSColor_LevelManger.h"
#include "game/minigames/holeandcolour/HoleVsColor_UIManager.h"
#include "game/minigames/holeandcolour/Level.h"
#include "game/minigames/holeandcolour/Magnet.h"
#include "game/minigames/holeandcolour/UndergroundCollision.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

// The manager, the variant holder and the level belong together: the manager picks a variant,
// whose holder points to its letter carriers and to its Level.
void RegisterGame(engine::ComponentRegistry& registry) {
  using M = HoleVSColor_LevelManger;
  // The letters field is inherited from the letter game base but registered under this type. The
  // win state, the running count and the chosen variant are run-time values and stay out.
  registry.Register<M>("HoleVSColor_LevelManger")
      .Field("varientPrefabs", &M::varientPrefabs, "layout variants, one picked at random")
      .Field("targetCount", &M::targetCount, "letters to win; the word's, if it has fewer")
      .Field("mainCamera", &M::mainCamera, "the scene camera, given to the variant")
      .Field("endParticles", &M::endParticles, "played at the win")
      .Field("letters", &M::letters, "letter model template by letter key");
  using H = HoleLevelVArientHolder;
  registry.Register<H>("HoleLevelVArientHolder")
      .Field("lettersPosHolder", &H::lettersPosHolder, "parent of the letter carriers")
      .Field("level", &H::level, "the variant's objects and palette");
  using L = Level;
  // The two object counts are not offered, as CountObjects overwrites them from objectsParent. The
  // ground, object and obstacle fields lead to shared materials, so one renderer is enough to
  // recolour all that share it; the border and side quads are tinted through their own renderer.
  registry.Register<L>("Level")
      .Field("objectsParent", &L::objectsParent, "parent of the ordinary objects")
      .Field("groundMaterial", &L::groundMaterial,
             "renderer whose material the ground colour takes")
      .Field("objectMaterial", &L::objectMaterial, "renderer whose material the objects share")
      .Field("obstacleMaterial", &L::obstacleMaterial, "renderer whose material the letters share")
      .Field("groundBorderSprite", &L::groundBorderSprite, "quad round the ground, tinted")
      .Field("groundSideSprite", &L::groundSideSprite, "quad of the ground's front side, tinted")
      .Field("groundColor", &L::groundColor, "")
      .Field("bordersColor", &L::bordersColor, "")
      .Field("sideColor", &L::sideColor, "")
      .Field("objectColor", &L::objectColor, "")
      .Field("obstacleColor", &L::obstacleColor, "")
      .Field("cameraColor", &L::cameraColor, "the camera's background")
      .Field("mainCamera", &L::mainCamera, "the scene's main camera when empty");
}

// The parts that make the hole work: the ground with its opening, the movement, the pull around
// it, the trigger below it and the screen.
void RegisterHole(engine::ComponentRegistry& registry) {
  using G = HoleGround;
  // holeRadius places the rim, while the radius of HoleMovement below picks the vertices that move
  // as the hole, so a change to one calls for a look at the other.
  registry.Register<G>("HoleGround")
      .Field("size", &G::size, "edge of the square ground")
      .Field("holeCenter", &G::holeCenter, "the hole at the start")
      .Field("holeRadius", &G::holeRadius, "radius of the hole's rim")
      .Field("rimVertices", &G::rimVertices, "vertices round the rim, at least 8");
  using V = HoleMovement;
  // The mesh and its collider are separate fields because the hole has to be both seen and fallen
  // through.
  registry.Register<V>("HoleMovement")
      .Field("meshFilter", &V::meshFilter, "the ground's mesh")
      .Field("meshCollider", &V::meshCollider, "the ground's collider")
      .Field("moveLimits", &V::moveLimits, "half extents of the hole's area, x and z")
      .Field("radius", &V::radius, "vertices this near the centre at the start are the hole's")
      .Field("holeCenter", &V::holeCenter, "the hole's centre, moved by the finger")
      .Field("rotatingCircle", &V::rotatingCircle, "ring that spins at the hole")
      .Field("moveSpeed", &V::moveSpeed, "how fast the hole follows the finger");
  // Only the strength is authored. Magnet takes its own transform as the centre in OnStart, and
  // its list of bodies comes from trigger events.
  registry.Register<Magnet>("Magnet").Field("magnetForce", &Magnet::magnetForce,
                                            "pull per unit of distance");
  registry.Register<UndergroundCollision>("UndergroundCollision")
      .Field("fallSound", &UndergroundCollision::fallSound, "played for everything that falls in");
  using U = HoleVsColor_UIManager;
  // The two handlers can be called by name. UpdateLevelProgress needs such a call after objects
  // are swallowed, because the underground trigger lowers the count without telling the screen.
  // The fade and the level labels need none, as OnStart runs them.
  registry.Register<U>("HoleVsColor_UIManager")
      .Field("sceneOffset", &U::sceneOffset, "added to the scene's index for the level labels")
      .Field("nextLevelText", &U::nextLevelText, "")
      .Field("currentLevelText", &U::currentLevelText, "")
      .Field("levelCompletedText", &U::levelCompletedText, "")
      .Field("progressFillImage", &U::progressFillImage, "filled as objects are swallowed")
      .Field("fadePanel", &U::fadePanel, "faded out at the start")
      .Handler("UpdateLevelProgress", &U::UpdateLevelProgress)
      .Handler("ShowLevelCompletedUI", &U::ShowLevelCompletedUI);
}

}  // namespace

// Both halves write to the one global registry, and neither reads what the other has registered.
void RegisterHoleAndColourComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterGame(registry);
  RegisterHole(registry);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
