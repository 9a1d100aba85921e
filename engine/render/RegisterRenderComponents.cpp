/*
 * Fills the global ComponentRegistry with the render components: each chain names a type, then
 * ties field names to member pointers with a short description, and some add handlers that name a
 * method. RegisterRenderComponents enters Camera and SpriteRenderer itself, then calls the two
 * helpers, which write to the same registry. The strings are the names scene files use, so
 * renaming one breaks scenes that hold it. A slip in a string still compiles, while a pointer to a
 * missing member does not.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TexturePainter.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// What a mesh needs to be seen: its shape, its material, the light on it and the sky behind it.
void RegisterMeshComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  registry.Register<MeshFilter>("MeshFilter")
      .Field("mesh", &MeshFilter::mesh,
             "a primitive (box, sphere, cylinder, plane, quad) or a letter key");
  // The field is called "material" though the member is materialAsset: the two names are
  // independent, so the member can be renamed without touching scenes.
  registry.Register<MeshRenderer>("MeshRenderer")
      .Field("material", &MeshRenderer::materialAsset,
             "{shader: lit | unlit | sprite, color, texture: sprite name, transparent}")
      .Field("sortingLayer", &MeshRenderer::sortingLayer, "the named layer, when transparent")
      .Field("orderInLayer", &MeshRenderer::orderInLayer, "higher draws over lower in a layer");
  registry.Register<DirectionalLight>("DirectionalLight")
      .Field("color", &DirectionalLight::color, "the key light's colour")
      .Field("intensity", &DirectionalLight::intensity, "multiplies the key light")
      .Field("ambientColor", &DirectionalLight::ambientColor, "light on every side, unshadowed");
  registry.Register<SkyGradient>("SkyGradient")
      .Field("top", &SkyGradient::top, "the sky's colour at the top of the view")
      .Field("bottom", &SkyGradient::bottom, "the colour at the bottom of the view");
}

// Lines, trails, particles and the paintable texture. The order of the chains follows no
// dependency, as none of them uses another's result.
void RegisterEffectComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  // Start and end follow the order of the positions list, so reversing the points also swaps which
  // end gets which width and colour.
  registry.Register<LineRenderer>("LineRenderer")
      .Field("positions", &LineRenderer::positions, "the points, in order")
      .Field("useWorldSpace", &LineRenderer::useWorldSpace, "points are world positions")
      .Field("startWidth", &LineRenderer::startWidth, "width at the first point")
      .Field("endWidth", &LineRenderer::endWidth, "width at the last point")
      .Field("startColor", &LineRenderer::startColor, "colour at the first point")
      .Field("endColor", &LineRenderer::endColor, "colour at the last point")
      .Field("sortingLayer", &LineRenderer::sortingLayer, "the named layer it is drawn in")
      .Field("orderInLayer", &LineRenderer::orderInLayer, "higher draws over lower in a layer");
  // Start means the newest end, at the object, and end the oldest point, so a trail that tapers
  // off behind needs endWidth smaller than startWidth.
  registry.Register<TrailRenderer>("TrailRenderer")
      .Field("time", &TrailRenderer::time, "seconds a point lasts")
      .Field("emitting", &TrailRenderer::emitting, "leaves new points while moving")
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance, "movement between points")
      .Field("startWidth", &TrailRenderer::startWidth, "width at the object")
      .Field("endWidth", &TrailRenderer::endWidth, "width at the oldest point")
      .Field("startColor", &TrailRenderer::startColor, "colour at the object")
      .Field("endColor", &TrailRenderer::endColor, "colour at the oldest point")
      .Field("sortingLayer", &TrailRenderer::sortingLayer, "the named layer it is drawn in")
      .Field("orderInLayer", &TrailRenderer::orderInLayer, "higher draws over lower in a layer");
  // In the ranges the first value is the minimum and the second the maximum. The shape is set by
  // number, following the order of EmitterShape, so reordering that enum would change what
  // existing scenes emit. Sizes and speeds count in reference pixels instead of units once uiSpace
  // is on. A gravityModifier of 0.5 pulls down at 4.905 units per second squared. Stop only ends
  // emission and lets living particles run out; Emit, which needs a count, is not offered as a
  // handler.
  registry.Register<ParticleSystem>("ParticleSystem")
      .Field("playOnAwake", &ParticleSystem::playOnAwake, "plays when first enabled")
      .Field("loop", &ParticleSystem::loop, "starts a new cycle after each duration")
      .Field("duration", &ParticleSystem::duration, "seconds of a cycle")
      .Field("startLifetime", &ParticleSystem::startLifetime, "seconds, min and max")
      .Field("startSpeed", &ParticleSystem::startSpeed, "units per second, min and max")
      .Field("startSize", &ParticleSystem::startSize, "units, min and max")
      .Field("startColor", &ParticleSystem::startColor, "one end of the colour range")
      .Field("startColor2", &ParticleSystem::startColor2, "the other end of the colour range")
      .Field("gravityModifier", &ParticleSystem::gravityModifier, "multiplies gravity")
      .Field("emissionRate", &ParticleSystem::emissionRate, "particles per second")
      .Field("bursts", &ParticleSystem::bursts, "[{time, count}] in each cycle")
      .Field("shape", &ParticleSystem::shape, "0 cone, 1 sphere, 2 circle")
      .Field("shapeRadius", &ParticleSystem::shapeRadius, "size of the emitting shape")
      .Field("shapeAngle", &ParticleSystem::shapeAngle, "spread of the cone in degrees")
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed, "multiplies game time")
      .Field("worldSpace", &ParticleSystem::worldSpace, "particles stay behind a moving object")
      .Field("uiSpace", &ParticleSystem::uiSpace, "screen pixels, drawn over the cameras")
      .Field("maxParticles", &ParticleSystem::maxParticles, "no more alive at once")
      .Field("seed", &ParticleSystem::seed, "0: from the shared generator")
      .Field("texture", &ParticleSystem::texture, "sprite name; none draws squares")
      .Field("additive", &ParticleSystem::additive, "glows instead of covering")
      .Field("fadeOut", &ParticleSystem::fadeOut, "fade over the end of each life")
      .Handler("Play", &ParticleSystem::Play)
      .Handler("Stop", &ParticleSystem::Stop);
  registry.Register<TexturePainter>("TexturePainter")
      .Field("width", &TexturePainter::width, "canvas texels across")
      .Field("height", &TexturePainter::height, "canvas texels up")
      .Handler("Reset", &TexturePainter::Reset);
}

}  // namespace

void RegisterRenderComponents() {
  // Depth and the clear flags work together when cameras share the screen: the one with the higher
  // depth draws later, so it must leave clearColor off to keep the earlier picture under its own.
  // A viewport of 0.5, 0, 0.5, 1 is the right half of the screen. In cullingMask, layers 0 and 2
  // make 1 + 4 = 5.
  ComponentRegistry::Global()
      .Register<Camera>("Camera")
      .Field("orthographic", &Camera::orthographic, "an orthographic instead of a perspective view")
      .Field("orthographicSize", &Camera::orthographicSize,
             "half the view's height in world units (orthographic)")
      .Field("fieldOfView", &Camera::fieldOfView, "vertical field of view in degrees (perspective)")
      .Field("nearClipPlane", &Camera::nearClipPlane, "nearest distance drawn")
      .Field("farClipPlane", &Camera::farClipPlane, "farthest distance drawn")
      .Field("depth", &Camera::depth, "cameras draw in increasing depth")
      .Field("viewport", &Camera::viewport, "x, y, width, height as fractions of the screen")
      .Field("clearColor", &Camera::clearColor, "fill the viewport with backgroundColor first")
      .Field("clearDepth", &Camera::clearDepth, "clear the depth buffer first")
      .Field("backgroundColor", &Camera::backgroundColor, "the colour behind everything")
      .Field("cullingMask", &Camera::cullingMask, "object layers drawn: bit n for layer n");
  // The color multiplies, so white leaves the sprite as it is and an alpha of 0.5 halves its own
  // alpha. orderInLayer only decides between things in the same sortingLayer.
  ComponentRegistry::Global()
      .Register<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite, "the sprite's name in the asset folders")
      .Field("color", &SpriteRenderer::color, "multiplies the sprite; alpha fades it")
      .Field("flipX", &SpriteRenderer::flipX, "mirror left to right")
      .Field("flipY", &SpriteRenderer::flipY, "mirror top to bottom")
      .Field("sortingLayer", &SpriteRenderer::sortingLayer, "the named 2D layer it is drawn in")
      .Field("orderInLayer", &SpriteRenderer::orderInLayer, "higher draws over lower in a layer");
  // The helpers sit in the unnamed namespace, so this function is their only caller; a new helper
  // has to be called here too or its components stay unregistered.
  RegisterMeshComponents();
  RegisterEffectComponents();
}

}  // namespace engine
