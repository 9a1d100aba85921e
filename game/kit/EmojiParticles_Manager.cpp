/*
 * Plays emoji particle bursts from a good and a bad list. Cheer and Frown are static shortcuts
 * through `instance` and do nothing when there is no manager. The random calls pick an entry with
 * RandomOf and place it in anchored UI coordinates; the calls with an id go straight to At and use
 * a world position. At checks every pick, and on null the callers play nothing.
 */
#include "game/kit/EmojiParticles_Manager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr const char* kGood = "goodEmojiParticles";
constexpr const char* kBad = "badEmojiParticles";
}  // namespace

void EmojiParticles_Manager::OnCreate() {
  if (!engine::ClaimSingleInstance(instance, *this)) return;
}

engine::ParticleSystem* EmojiParticles_Manager::At(
    const std::vector<engine::Ref<engine::ParticleSystem>>& list, int id,
    const char* listName) const {
  // The range is tested before the element is read, so a negative or too large id and an empty
  // slot end in the same error line with the list's name and size.
  if (id < 0 || id >= static_cast<int>(list.size()) || !list[id]) {
    engine::Log::Error(object().Path() + ": EmojiParticles_Manager." + listName +
                       ": no system at " + std::to_string(id) + " (" + std::to_string(list.size()) +
                       " listed)");
    return nullptr;
  }
  return list[id].get();
}

engine::ParticleSystem* EmojiParticles_Manager::RandomOf(
    const std::vector<engine::Ref<engine::ParticleSystem>>& list, const char* listName) const {
  const int count = static_cast<int>(list.size());
  // An empty list skips the random draw and asks for index 0, which At rejects and logs.
  return At(list, count > 0 ? engine::Random::Shared().Range(0, count) : 0, listName);
}

engine::Vec2 EmojiParticles_Manager::RandomScreenPlace() {
  engine::Random& random = engine::Random::Shared();
  const int x = random.Range(-450, 450);
  const int y = random.Range(-300, 350);
  return {static_cast<float>(x), static_cast<float>(y)};
}

void EmojiParticles_Manager::PlayAt(engine::ParticleSystem& particles, engine::Vec2 anchored) {
  // A system without a RectTransform keeps its place and still plays.
  if (auto* rect = particles.GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition(anchored);
  particles.Play();
}

void EmojiParticles_Manager::Cheer() {
  if (EmojiParticles_Manager* manager = instance.get()) manager->PlayRandomGoodParticles();
}

void EmojiParticles_Manager::Frown() {
  if (EmojiParticles_Manager* manager = instance.get()) manager->PlayRandomBadParticles();
}

void EmojiParticles_Manager::PlayRandomGoodParticles() {
  if (auto* particles = RandomOf(goodEmojiParticles, kGood))
    PlayAt(*particles, RandomScreenPlace());
}

void EmojiParticles_Manager::PlayRandomBadParticles() {
  if (auto* particles = RandomOf(badEmojiParticles, kBad)) PlayAt(*particles, RandomScreenPlace());
}

// `cordinates` is an anchored position as in RandomScreenPlace, where x lies between -450 and 450,
// not a world position as in PlayBadParticles.
void EmojiParticles_Manager::PlayRandomBadParticles(engine::Vec2 cordinates) {
  if (auto* particles = RandomOf(badEmojiParticles, kBad)) PlayAt(*particles, cordinates);
}

void EmojiParticles_Manager::PlayGoodParticles(int id, const engine::Vec3& pos) {
  if (auto* particles = At(goodEmojiParticles, id, kGood)) {
    particles->transform().SetPosition(pos);
    particles->Play();
  }
}

void EmojiParticles_Manager::PlayBadParticles(int id, const engine::Vec3& pos) {
  if (auto* particles = At(badEmojiParticles, id, kBad)) {
    particles->transform().SetPosition(pos);
    particles->Play();
  }
}
