/*
 * Emits, moves and draws particles, either in the scene or on the screen. Each update runs
 * Simulate, which ages the existing particles first and then has EmitDue work out which bursts and
 * how much of the steady rate fall into the elapsed stretch of the cycle. Scene particles are
 * drawn through Collect; with uiSpace they go to a ScreenBatch through DrawScreen, which
 * OnLateUpdate calls unless drawnByCanvas_ was set.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/ScreenBatch.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// The ends may come in either order; equal ends return at once without using up a random number.
float Pick(Random& random, Vec2 range) {
  return range.x == range.y ? range.x
                            : random.Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

}  // namespace

void ParticleSystem::OnStart() {
  if (playOnAwake && !played_) Play();
}

void ParticleSystem::Play() {
  // Seeding happens once, so playing again continues the random sequence instead of repeating it.
  if (!seeded_) {
    random_.Seed(seed != 0 ? static_cast<uint64_t>(seed)
                           : static_cast<uint64_t>(
                                 Random::Shared().Range(1, std::numeric_limits<int>::max())));
    seeded_ = true;
  }
  // Set even when already playing, so OnStart won't restart a system that was played before it.
  played_ = true;
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  emissionDebt_ = 0;
  // Bursts at time 0 go off at once.
  EmitDue(-1.0f, 0.0f);
}

void ParticleSystem::OnUpdate() {
  Simulate(static_cast<float>(world().clock().deltaTime()) * simulationSpeed);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  const Vec3 pull{0, -kGravity * gravityModifier * (uiSpace ? 100.0f : 1.0f), 0};
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += pull * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Comes after the ageing, so particles already in flight live out their time once emission has
  // ended.
  if (!playing_) return;
  float from = cycleTime_, to = cycleTime_ + seconds;
  // A step may cross the end of one or more cycles. With a looping duration of 5, cycleTime_ 4.9
  // and a step of 0.3, it emits for 4.9 to 5, then the bursts at 0, then for 0 to 0.2.
  while (playing_ && to >= duration) {
    EmitDue(from, duration);
    if (!loop) {
      playing_ = false;
      return;
    }
    from = 0;
    to -= duration;
    EmitDue(-1.0f, 0.0f);
  }
  EmitDue(from, to);
  cycleTime_ = to;
}

void ParticleSystem::EmitDue(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    // Open at the start and closed at the end, so a burst on the border of two steps fires once. A
    // from of -1 is what lets time 0 through.
    if (burst.time > from && burst.time <= to) Emit(burst.count);
  }
  // A negative from marks the call for a cycle's opening bursts, which covers no time for the
  // steady rate.
  if (from < 0) return;
  // The fraction carries over: at 10 per second and steps of 0.04, the debt goes 0.4, 0.8, 1.2,
  // then one particle is emitted and 0.2 remains.
  emissionDebt_ += emissionRate * (to - from);
  const int due = static_cast<int>(emissionDebt_);
  emissionDebt_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Emit(int count) {
  // Particles beyond maxParticles are dropped, not owed for later.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

Vec3 ParticleSystem::Origin() const {
  return worldSpace || uiSpace ? transform().position() : Vec3{};
}

void ParticleSystem::EmitOne() {
  Vec3 offset, direction;
  switch (shape) {
    case EmitterShape::Cone: {
      const Vec2 disc = random_.InsideUnitCircle();
      offset = Vec3{disc.x, disc.y, 0} * shapeRadius;
      const float tilt = shapeAngle * std::numbers::pi_v<float> / 180.0f;
      // The same disc point sets both place and lean: the centre goes straight along z, the rim
      // tilts by the full shapeAngle.
      direction =
          Vec3{disc.x * std::sin(tilt), disc.y * std::sin(tilt), std::cos(tilt)}.Normalized();
      break;
    }
    case EmitterShape::Sphere:
      direction = random_.OnUnitSphere();
      offset = direction * (shapeRadius * random_.Value());
      break;
    case EmitterShape::Circle: {
      const Vec2 disc = random_.InsideUnitCircle();
      const float angle = random_.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
      direction = Vec3{std::cos(angle), std::sin(angle), 0};
      offset = Vec3{disc.x, disc.y, 0} * shapeRadius;
      break;
    }
  }
  // Particles kept in local space are not turned here, because Collect puts them through the
  // transform when drawing.
  if (worldSpace && !uiSpace) {
    offset = transform().TransformDirection(offset);
    direction = transform().TransformDirection(direction);
  }
  Particle particle;
  particle.position = Origin() + offset;
  particle.velocity = direction * Pick(random_, startSpeed);
  particle.color = Color::Lerp(startColor, startColor2, random_.Value());
  particle.size = Pick(random_, startSize);
  // The lower limit keeps AddQuad's fade from dividing by zero.
  particle.lifetime = std::max(1e-3f, Pick(random_, startLifetime));
  particles_.push_back(particle);
}

void ParticleSystem::AddQuad(const Particle& particle, const Vec3& right, const Vec3& up) {
  Color color = particle.color;
  // Fades over the last 30% of life: with lifetime 2 and age 1.7, alpha is multiplied by 0.3 / 0.6
  // = 0.5.
  if (fadeOut)
    color.a *= math::Clamp01((particle.lifetime - particle.age) / (particle.lifetime * 0.3f));
  const Color32 tint = color.ToColor32();
  const Vec3 r = right * (particle.size * 0.5f), u = up * (particle.size * 0.5f);
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back({particle.position - r - u, {0, 0}, tint});
  vertices_.push_back({particle.position + r - u, {1, 0}, tint});
  vertices_.push_back({particle.position + r + u, {1, 1}, tint});
  vertices_.push_back({particle.position - r + u, {0, 1}, tint});
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void ParticleSystem::OnLateUpdate() {
  // Reading the flag also clears it, so it holds for one frame and must be set again for the next.
  const bool drawnByCanvas = std::exchange(drawnByCanvas_, false);
  if (!uiSpace || drawnByCanvas) return;
  if (auto* screen = world().FindService<ScreenBatch>()) DrawScreen(*screen);
}

void ParticleSystem::DrawScreen(ScreenBatch& batch, float alpha) {
  if (!uiSpace || particles_.empty()) return;
  vertices_.clear();
  indices_.clear();
  // Taken by value, so the alpha applies to this draw and doesn't build up in the stored particle.
  for (Particle particle : particles_) {
    particle.color.a *= alpha;
    AddQuad(particle, Vec3::Right(), Vec3::Up());
  }
  const auto& sprite = texture.Resolve(*this);
  batch.DrawTriangles(
      {sprite ? sprite->texture() : nullptr, additive ? BlendMode::Additive : BlendMode::Alpha},
      vertices_, indices_);
}

void ParticleSystem::Collect(RenderQueue& queue) {
  if (uiSpace || particles_.empty()) return;
  vertices_.clear();
  indices_.clear();
  const Transform& eye = queue.camera().transform();
  for (Particle particle : particles_) {
    if (!worldSpace) particle.position = transform().TransformPoint(particle.position);
    AddQuad(particle, eye.right(), eye.up());
  }
  const auto& sprite = texture.Resolve(*this);
  RenderSortKey key;
  // The whole system sorts as one draw, by its object's position; its particles aren't sorted
  // among themselves.
  key.distance = queue.DistanceTo(transform().position());
  queue.Add(key,
            {sprite ? sprite->texture() : nullptr,
             additive ? BlendMode::Additive : BlendMode::Alpha, true, false},
            vertices_, indices_);
}

}  // namespace engine
