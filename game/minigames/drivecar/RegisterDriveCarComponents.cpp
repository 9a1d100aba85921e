/*
 * Puts the driving game's six components into the global registry, each under a string name with
 * its bound fields and methods. The handlers matter for the win: DriveCar_LevelManager only
 * invokes onLevelCompleted and calls neither CarModel::WinEffect nor RoadTileManager::StopMoving
 * itself, so these have to be hooked up as scene events. Values worked out during play, such as
 * targetCount and lastOne, are left unbound.
 */
#include "game/minigames/drivecar/RegisterDriveCarComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/drivecar/CarModel.h"
#include "game/minigames/drivecar/DriveCar_LevelManager.h"
#include "game/minigames/drivecar/ParallexImageOffset.h"
#include "game/minigames/drivecar/ParkingEndLine.h"
#include "game/minigames/drivecar/RoadTile.h"
#include "game/minigames/drivecar/RoadTileManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterDriveCarComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = DriveCar_LevelManager;
  // letters is not declared in DriveCar_LevelManager but inherited through LetterGame; naming it
  // through the derived class still works. senecBendMat takes only the authored materials here,
  // since OnStart appends those found under bendModels.
  registry.Register<M>("DriveCar_LevelManager")
      .Field("roadTileManager", &M::roadTileManager, "the road")
      .Field("carLefRightPos", &M::carLefRightPos, "world z of the lanes: upper, lower limit")
      .Field("carHolder", &M::carHolder, "carries the car; only its z changes")
      .Field("mainCamera", &M::mainCamera, "converts touches; the main camera when empty")
      .Field("endParticles", &M::endParticles, "played at the win")
      .Field("collectAudio", &M::collectAudio, "played at each letter")
      .Field("hitAudio", &M::hitAudio, "played at each barrier")
      .Field("senecBendMat", &M::senecBendMat, "materials bent sideways ({\"ref\": renderer})")
      .Field("bendModels", &M::bendModels, "everything drawn under these bends too")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Field("onLevelCompleted", &M::onLevelCompleted, "scene events of the win")
      .Handler("StartLevelPlaying", &M::StartLevelPlaying)
      .Handler("OnLevelAction", &M::OnLevelAction)
      .Handler("LevelCompleted", &M::LevelCompleted);
  registry.Register<CarModel>("CarModel")
      .Field("smokeParticles", &CarModel::smokeParticles, "exhaust, stopped once parked")
      .Handler("WinEffect", &CarModel::WinEffect);
  using R = RoadTileManager;
  // The order of roadTiles matters: OnStart takes the last entry as the foremost tile, and the
  // first tile to be recycled is placed beyond it. No method of the class clears what StopMoving
  // sets.
  registry.Register<R>("RoadTileManager")
      .Field("speed", &R::speed, "starting world units a second")
      .Field("thresHold", &R::thresHold, "local x below which a tile moves to the front")
      .Field("roadTiles", &R::roadTiles, "the tiles, one behind the other along +x")
      .Handler("DecreaseSpeed", &R::DecreaseSpeed)
      .Handler("StopMoving", &R::StopMoving);
  using T = RoadTile;
  // PutWinPart and DisableBarrier have the same effect, and RefreshBarrier undoes it by switching
  // the barrier on again.
  registry.Register<T>("RoadTile")
      .Field("barrier", &T::barrier, "the obstacle, tagged \"bad\"")
      .Field("winCollider", &T::winCollider, "where the tile's finish would be")
      .Field("collectables", &T::collectables, "slots that each hold one letter model")
      .Field("laneOffset", &T::laneOffset, "local z of the lanes either side of the centre")
      .Handler("RefreshBarrier", &T::RefreshBarrier)
      .Handler("PutWinPart", &T::PutWinPart)
      .Handler("DisableBarrier", &T::DisableBarrier);
  registry.Register<ParkingEndLine>("ParkingEndLine")
      .Field("arriveParticles", &ParkingEndLine::arriveParticles, "played when the car arrives");
  // myRenderer is not bound because OnCreate takes it from the component's own object.
  registry.Register<ParallexImageOffset>("ParallexImageOffset")
      .Field("speed", &ParallexImageOffset::speed, "a whole turn takes 300 / speed seconds")
      .Field("yOffset", &ParallexImageOffset::yOffset, "vertical texture offset");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
