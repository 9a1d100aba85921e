#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/physics2d/ContactListener2D.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

// A trigger zone that scores the coloured balls falling into it, by their tag, and puts a new
// ball of the same colour somewhere in the field: red 2, blue 5, orange 10, yellow 0 and none.
class PointsCounter : public engine::Component, public engine::ContactListener2D {
 public:
  // The new balls' corner range: x in [-7, 7), y in [-3, 3), whole units.
  static constexpr int kLeft = -7;
  static constexpr int kRight = 7;
  static constexpr int kBottom = -3;
  static constexpr int kTop = 3;

  engine::Ref<engine::Object> redPrefab;
  engine::Ref<engine::Object> bluePrefab;
  engine::Ref<engine::Object> orangePrefab;
  // Played for each ball that scores.
  engine::Ref<engine::AudioSource> scoreSound;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  // A copy of `prefab` turned `degrees` about z at a random place outside this zone.
  void Respawn(const engine::Object& prefab, float degrees);
  engine::Vec3 DrawPlace(float radius);
  // Whether a ball of `radius` at `place` would touch this zone.
  bool Touches(const engine::Vec3& place, float radius) const;
};
