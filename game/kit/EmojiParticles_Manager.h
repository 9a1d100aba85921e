#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {
class ParticleSystem;
}

// Good and bad feedback bursts on the screen's UI, each system on its own rect transform.
class EmojiParticles_Manager : public engine::Component {
 public:
  static inline engine::Ref<EmojiParticles_Manager> instance;

  std::vector<engine::Ref<engine::ParticleSystem>> goodEmojiParticles;
  std::vector<engine::Ref<engine::ParticleSystem>> badEmojiParticles;

  void OnCreate() override;

  // A random good or bad burst on the scene's manager; nothing when the scene has none.
  static void Cheer();
  static void Frown();

  void PlayRandomGoodParticles();
  void PlayRandomBadParticles();
  void PlayRandomBadParticles(engine::Vec2 cordinates);
  void PlayGoodParticles(int id, const engine::Vec3& pos);
  void PlayBadParticles(int id, const engine::Vec3& pos);

 private:
  // The system at `id`, or null with an error naming the list.
  engine::ParticleSystem* At(const std::vector<engine::Ref<engine::ParticleSystem>>& list, int id,
                             const char* listName) const;
  engine::ParticleSystem* RandomOf(const std::vector<engine::Ref<engine::ParticleSystem>>& list,
                                   const char* listName) const;
  static void PlayAt(engine::ParticleSystem& particles, engine::Vec2 anchored);
  static engine::Vec2 RandomScreenPlace();
};
