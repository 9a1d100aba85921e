/*
 * Makes the stage's two components known to the global registry under fixed names, each with the
 * fields a scene can fill in and the methods it can call by name. It has to run before a scene
 * that uses these components is loaded.
 */
#include "game/trace/RegisterTraceComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/trace/ClipingPlane.h"
#include "game/trace/MouseDrawer.h"

void RegisterTraceComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = MouseDrawer;
  // The quoted names are separate from the C++ members they point to, so renaming a member does
  // not rename its field, while changing a quoted name breaks scenes that use it. State built up
  // at run time, such as paintCanvas and keyLetter, is left out. The two handlers take no
  // arguments, which lets a button call them directly.
  registry.Register<M>("MouseDrawer")
      .Field("mainCamera", &M::mainCamera, "the painting ray's camera; the main camera when empty")
      .Field("letterRender", &M::letterRender, "shows the letter texture")
      .Field("drawPlane", &M::drawPlane,
             "mesh collider, mesh filter and TexturePainter; receives the letter mesh")
      .Field("precentageText", &M::precentageText, "coverage as a percentage")
      .Field("sliderImage", &M::sliderImage, "filled image: coverage as a bar")
      .Field("letterNameText", &M::letterNameText, "the letter's name in the interface language")
      .Field("hintText", &M::hintText, "the instruction line")
      .Field("resetButton", &M::resetButton, "hidden at the end")
      .Field("brush", &M::brush, "paint colour, radius in texels, hard edge")
      .Field("targetLayer", &M::targetLayer, "layer mask the painting ray can hit")
      .Field("compareTexure", &M::compareTexure, "replaced at start by the level's letter")
      .Field("drawScaleMultiplier", &M::drawScaleMultiplier, "uniform scale of drawPlane")
      .Field("endParticles", &M::endParticles, "played when the stage is complete")
      .Field("drawingMouseParticles", &M::drawingMouseParticles, "follows the finger while down")
      .Field("audioSource", &M::audioSource, "the letter's Coptic voice")
      .Field("drawingLetters_Data", &M::drawingLetters_Data, "the trace textures of all letters")
      .Handler("ResetDraw", &M::ResetDraw)
      .Handler("PlayLetterSound", &M::PlayLetterSound);
  using C = ClipingPlane;
  // Follows the same pattern: two fields to fill in and one method callable by name.
  registry.Register<C>("ClipingPlane")
      .Field("renderers", &C::renderers, "their shared materials receive the plane")
      .Field("followGravity", &C::followGravity, "keep the plane aligned with the ground below")
      .Handler("RotatePlane", &C::RotatePlane);
}
