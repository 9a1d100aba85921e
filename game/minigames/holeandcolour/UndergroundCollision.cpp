/*
 * Ends the fall of whatever comes through the hole. A carrier reports to the level manager and
 * hands over its letter, an ordinary object lowers the level's count, and either one is then
 * destroyed. Anything with another tag is left alone, and after the game is over nothing is
 * handled.
 */
#include "game/minigames/holeandcolour/UndergroundCollision.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "game/core/Vibration.h"
#include "game/minigames/holeandcolour/HoleVSColor_LevelManger.h"
#include "game/minigames/holeandcolour/Level.h"
#include "game/minigames/holeandcolour/Magnet.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

using Manager = HoleVSColor_LevelManger;
constexpr int64_t kObjectVibration = 25;
constexpr int64_t kCarrierVibration = 50;

}  // namespace

void UndergroundCollision::OnTriggerEnter(engine::Collider& other) {
  if (Manager::isGameover) return;
  engine::Rigidbody* rb = other.attachedRigidbody();
  // The tag is tested on the collider's object, but the body's object is the one removed, so a
  // collider on a child takes the whole thing with it.
  engine::Object& fallen = rb ? rb->object() : other.object();
  const bool carrier = other.object().CompareTag("Obstacle");
  if (!carrier && !other.object().CompareTag("Object")) return;
  // Taken out of the pull now, so the magnet does not go on pushing a body that is about to be
  // destroyed.
  if (Magnet* magnet = Magnet::Instance.get(); magnet && rb) magnet->RemoveFromMagnetField(*rb);
  if (fallSound) fallSound->Play();
  if (carrier) {
    Vibration::Vibrate(kCarrierVibration);
    if (Manager* manager = Manager::instance.get()) {
      // The carrier is counted before its letter is looked for, so one without a child still
      // counts.
      manager->LeterCollected();
      // The carrier's first child is its letter, named by its key; a bare one lights nothing.
      if (fallen.transform().childCount() > 0)
        manager->CollectLetter(fallen.transform().GetChild(0)->object().name());
    }
  } else {
    Vibration::Vibrate(kObjectVibration);
    if (Level* level = Level::Instance.get()) --level->objectsInScene;
  }
  // Comes last because the letter's name is read from the fallen object's child above.
  world().Destroy(fallen);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
