#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/DrawCall.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

class ScreenBatch;

enum class EmitterShape {
  Cone,    // from a disc of `shapeRadius` along +z, spread up to `shapeAngle` degrees
  Sphere,  // from inside a ball, outwards
  Circle,  // from inside a disc in the XY plane, outwards (screen bursts)
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;

  template <class V>
  void VisitFields(V&& visit) {
    visit("time", time);
    visit("count", count);
  }
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color color;
  float size = 1;
  float age = 0;
  float lifetime = 1;
};

// Camera-facing sprites simulated on the CPU: emitted at a rate and in bursts over cycles of
// `duration`, each with a start lifetime, speed, size and colour picked from its range, pulled
// by gravity. The generator is seeded, so a seed repeats a show exactly. In UI space the
// object's position is a screen point, sizes and speeds are in reference pixels, and the
// particles are drawn with the screen batch over the cameras.
class ParticleSystem : public Component, public Renderable {
 public:
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5.0f;
  // Ranges: min, max.
  Vec2 startLifetime{1, 1};
  Vec2 startSpeed{5, 5};
  Vec2 startSize{1, 1};
  // Each particle's colour is picked between these two.
  Color startColor = Color::White();
  Color startColor2 = Color::White();
  // Multiplies -9.81 units per second squared along world (or screen) y.
  float gravityModifier = 0;
  float emissionRate = 10;
  std::vector<ParticleBurst> bursts;
  EmitterShape shape = EmitterShape::Cone;
  float shapeRadius = 1;
  float shapeAngle = 25;
  float simulationSpeed = 1;
  // Particles stay where they were emitted when the object moves; otherwise they move with it.
  bool worldSpace = false;
  bool uiSpace = false;
  int maxParticles = 1000;
  // 0: taken from the shared generator when first played.
  int seed = 0;
  // None draws plain squares.
  SpriteAsset texture;
  bool additive = false;
  // Fades particles out over the last part of their life.
  bool fadeOut = true;

  void OnStart() override;
  void OnUpdate() override;
  // A UI-space system draws itself under every canvas, unless a canvas drew it last frame.
  void OnLateUpdate() override;
  void Collect(RenderQueue& queue) override;

  // Starts a cycle from the beginning (or goes on when already playing).
  void Play();
  // No more emission; living particles run out.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation by `seconds` of its own time (the update does this each frame).
  void Simulate(float seconds);
  // UI space: the particles into the screen batch, faded by `alpha`. A canvas the system lies
  // in calls this in its place among the elements, and marks it so it does not draw itself.
  void DrawScreen(ScreenBatch& batch, float alpha = 1);
  void MarkDrawnByCanvas() { drawnByCanvas_ = true; }

 private:
  void EmitOne();
  void EmitDue(float from, float to);
  Vec3 Origin() const;
  // The screen or world corner positions of a particle's quad.
  void AddQuad(const Particle& particle, const Vec3& right, const Vec3& up);

  Random random_{1};
  bool seeded_ = false;
  bool played_ = false;
  bool drawnByCanvas_ = false;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emissionDebt_ = 0;
  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
