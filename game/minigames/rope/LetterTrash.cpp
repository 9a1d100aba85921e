#include "game/minigames/rope/LetterTrash.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/rope/RopeLevelManager.h"

namespace {
// The pool of the eaten letter's burst.
constexpr int kEatenEffect = 0;
}  // namespace

void LetterTrash::OnStart() {
  player = world().FindWithTag("Player");
  if (!player) return;
  animator = player->GetComponent<engine::Animator>();
  audioSource = player->GetComponent<engine::AudioSource>();
}

// Only letters count: the links and weights of a cut chain fall through as well.
void LetterTrash::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag("collect")) return;
  engine::Object& letter = other.object();
  // Out of its chain at once, so the hanging point reads as empty.
  letter.SetActive(false);
  letter.transform().SetParent(nullptr);
  if (object().CompareTag("target")) {
    Eat(letter);
  } else {
    Lose(letter);
  }
}

void LetterTrash::Eat(engine::Object& letter) {
  if (animator) animator->SetTrigger("isEating");
  if (audioSource) audioSource->Play();
  using com::Orblin::Verdanta::MiniGames::Tovik::MyObjectPool;
  if (MyObjectPool* pool = MyObjectPool::instance.get())
    pool->SpawnParticleFromPool(kEatenEffect, letter.transform().position());
  const std::string name = letter.name();
  world().Destroy(letter);
  if (!levelManager) return;
  levelManager->playGoodparticle();
  levelManager->LeterCollected(name);
}

void LetterTrash::Lose(engine::Object& letter) {
  const std::string name = letter.name();
  world().Destroy(letter);
  if (!levelManager) return;
  levelManager->playBadparticle();
  levelManager->RegenerateLetter(name);
}
