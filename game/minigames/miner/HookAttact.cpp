/*
 * Runs the claw's cycle of grabbing and delivering from one trigger event. itemAttached decides
 * what a touch means: an empty claw grabs anything but the end stop, and a loaded one reacts to
 * the end stop alone. Grab hangs the item on the holder and remembers its name, and Deliver passes
 * that name to the level manager.
 */
#include "game/minigames/miner/HookAttact.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/fishing/HookMovement.h"
#include "game/minigames/miner/MinerLevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

constexpr const char* kEndStop = "EndStop";
// World units per second: a loaded claw comes up slower.
constexpr float kLoadedSpeed = 1.7f;
// The pool of the delivery's sparkle.
constexpr int kDeliveryEffect = 0;

}  // namespace

void HookAttact::OnStart() {
  hookMovement = GetComponent<HookMovement>();
}

void HookAttact::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Object& touched = other.object();
  // The stop is known by its object's name, so renaming it in the scene would make the claw grab
  // it.
  const bool endStop = touched.name() == kEndStop;
  if (!endStop && !itemAttached) {
    Grab(touched);
  } else if (endStop && itemAttached) {
    Deliver();
  }
}

void HookAttact::Grab(engine::Object& item) {
  // Without a holder the claw stays empty and turns back for nothing.
  if (!itemHolder) return;
  itemAttached = true;
  item.transform().SetParent(itemHolder.get());
  // Reparenting alone does not centre the item, so it is moved onto the holder.
  item.transform().SetPosition(itemHolder->position());
  if (hookMovement) {
    hookMovement->moveSpeed = kLoadedSpeed;
    hookMovement->HookAttached();
  }
  CurrentAttached = item.name();
  if (grabSound) grabSound->Play();
}

void HookAttact::Deliver() {
  itemAttached = false;
  if (engine::Transform* item = itemHolder ? itemHolder->GetChild(0) : nullptr) {
    // Unhooked as well as hidden, so that the next grabbed item is the holder's first child, the
    // one Deliver looks up.
    item->SetParent(nullptr);
    item->object().SetActive(false);
  }
  if (MinerLevelManager* manager = minerlevelManager.get())
    manager->LeterCollected(CurrentAttached);
  if (Tovik::MyObjectPool* pool = Tovik::MyObjectPool::instance.get())
    pool->SpawnParticleFromPool(kDeliveryEffect, transform().position());
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun
