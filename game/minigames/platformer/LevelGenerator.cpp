#include "game/minigames/platformer/LevelGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "game/minigames/platformer/PlatformerLevelManager.h"

namespace {

// Platforms are laid while the runner is nearer than this to the course's end.
constexpr float kLayAhead = 70;
constexpr float kLetterScale = 3;

}  // namespace

void LevelGenerator::OnStart() {
  const engine::Transform* end = levelPart_Start ? levelPart_Start->Find("Endpos") : nullptr;
  if (!end) {
    engine::Log::Error(object().Path() + ": levelPart_Start needs a child named Endpos");
    return;
  }
  LastEndPosition = end->position();
}

void LevelGenerator::OnUpdate() {
  if (!Player || levelParts.empty() || !baseLevelManager || !baseLevelManager->playing()) return;
  while ((Player->position() - LastEndPosition).Magnitude() < kLayAhead) SpwanLevelPart();
}

void LevelGenerator::SpwanLevelPart() {
  engine::Transform* part = SpwanLevelPart(LastEndPosition);
  const engine::Transform* end = part ? part->Find("Endpos") : nullptr;
  // A template without an end is a content error; the course then ends where it is.
  LastEndPosition = end ? end->position() : LastEndPosition + engine::Vec3{kLayAhead, 0, 0};
}

// Laid under this object rather than at the scene's root, so the course goes with its scene.
engine::Transform* LevelGenerator::SpwanLevelPart(engine::Vec3 pos) {
  engine::Random& random = engine::Random::Shared();
  const int a = random.Range(0, static_cast<int>(levelParts.size()));
  const int b = random.Range(5, 7);
  const int c = random.Range(-7, 7);
  engine::Log::Debug("level part " + std::to_string(a));
  if (!levelParts[static_cast<size_t>(a)]) return nullptr;
  engine::Object& part =
      world().Instantiate(*levelParts[static_cast<size_t>(a)],
                          {pos.x + static_cast<float>(b), pos.y + static_cast<float>(c), pos.z},
                          engine::Quat::Identity(), &transform());
  part.SetActive(true);
  engine::Transform* first = part.transform().GetChild(0);
  if (engine::Transform* coin = a != 0 && first ? first->Find("coin") : nullptr) PutLetter(*coin);
  return &part.transform();
}

void LevelGenerator::PutLetter(engine::Transform& coin) {
  coin.object().SetActive(false);
  MakeLetter(coin.position());
}

// Once the word is complete nothing is left to draw from: no letter is made.
void LevelGenerator::MakeLetter(const engine::Vec3& at) {
  auto& keys = baseLevelManager->keys;
  if (keys.empty()) return;
  const std::string& key =
      keys[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(keys.size())))];
  engine::Transform& letter = baseLevelManager->MakeLetter(key, &transform()).transform();
  letter.SetPositionAndRotation(at, engine::Quat::Identity());
  letter.SetLocalScale(engine::Vec3::One() * kLetterScale);
}

void LevelGenerator::RefreshLetters() {
  if (!baseLevelManager) return;
  const auto& keys = baseLevelManager->keys;
  // A copy: the new letters join the children.
  const std::vector<engine::Transform*> children = transform().children();
  for (engine::Transform* child : children) {
    engine::Object& letter = child->object();
    if (!letter.alive() || !letter.CompareTag("collect") || !letter.activeSelf() ||
        std::find(keys.begin(), keys.end(), letter.name()) != keys.end())
      continue;
    const engine::Vec3 at = child->position();
    world().Destroy(letter);
    MakeLetter(at);
  }
}
