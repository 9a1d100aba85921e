/*
 * Turns a ball's entry into the zone into points, a sound and a replacement ball. The ball's tag
 * picks a row of the colour table, which gives the points, the prefab and the angle of the new
 * ball; the points go to the static total that Scoring shows. The new place is drawn at random and
 * tested against this zone's own colliders, to keep a fresh ball from scoring where it appears.
 */
#include "game/minigames/colourballs/PointsCounter.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "game/minigames/colourballs/Scoring.h"

namespace {

struct Colour {
  const char* tag;
  int points;
  // A pointer to member, so the table can be constant while each zone supplies its own prefabs;
  // null means the colour gets no new ball.
  engine::Ref<engine::Object> PointsCounter::*prefab;
  float degrees;
};
constexpr Colour kColours[] = {{"red", 2, &PointsCounter::redPrefab, -76},
                               {"blue", 5, &PointsCounter::bluePrefab, 92},
                               {"orange", 10, &PointsCounter::orangePrefab, 92},
                               {"yellow", 0, nullptr, 0}};

// Enough tries to find a free place unless the zone covers nearly all of the field.
constexpr int kPlaceTries = 32;

}  // namespace

void PointsCounter::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Object& ball = other.object();
  const auto colour = std::find_if(std::begin(kColours), std::end(kColours),
                                   [&](const Colour& c) { return ball.CompareTag(c.tag); });
  if (colour == std::end(kColours)) return;
  Scoring::scoreValue += colour->points;
  // Yellow is worth 0, so it goes without a sound.
  if (scoreSound && colour->points > 0) scoreSound->Play();
  world().Destroy(ball);
  if (!colour->prefab) return;
  if (const engine::Object* prefab = (this->*(colour->prefab)).get()) {
    Respawn(*prefab, colour->degrees);
  } else {
    engine::Log::Error(object().Path() + ": PointsCounter has no " + colour->tag + " prefab");
  }
}

void PointsCounter::Respawn(const engine::Object& prefab, float degrees) {
  const auto* circle = prefab.GetComponent<engine::CircleCollider2D>();
  // The larger of the two scales is applied: radius 0.5 at scale 2 by 1 gives 1. Without a circle
  // only the point itself is tested.
  const float radius = circle ? circle->radius() * std::max(prefab.transform().lossyScale().x,
                                                            prefab.transform().lossyScale().y)
                              : 0;
  engine::Object& ball =
      world().Instantiate(prefab, DrawPlace(radius), engine::Quat::Euler(0, 0, degrees));
  world().MoveToScene(ball, object().scene());
  ball.SetActive(true);
}

// A place inside the zone would score the ball again at once, and again: places are drawn
// until the ball would not touch the zone.
engine::Vec3 PointsCounter::DrawPlace(float radius) {
  engine::Vec3 place;
  for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
    // The upper bounds are left out, so x is one of 14 values from -7 to 6 and y one of 6 from -3
    // to 2, which makes 84 places.
    const int x = engine::Random::Shared().Range(kLeft, kRight);
    const int y = engine::Random::Shared().Range(kBottom, kTop);
    place = {static_cast<float>(x), static_cast<float>(y), 0};
    if (!Touches(place, radius)) return place;
  }
  engine::Log::Error(object().Path() + ": no place for a new ball outside the zone; it is put at " +
                     std::to_string(static_cast<int>(place.x)) + ", " +
                     std::to_string(static_cast<int>(place.y)));
  return place;
}

bool PointsCounter::Touches(const engine::Vec3& place, float radius) const {
  engine::Physics2D* physics = world().FindService<engine::Physics2D>();
  // Without a physics service a place counts as free, so the first draw is used.
  if (!physics) return false;
  for (engine::Collider2D* collider : physics->OverlapCircleAll({place.x, place.y}, radius)) {
    // Other balls lying there do not matter; only this zone's object rules a place out.
    if (&collider->object() == &object()) return true;
  }
  return false;
}
