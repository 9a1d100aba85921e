/*
 * Registers the camera and the sprite renderer with the global ComponentRegistry, in one chain
 * each that ties field names to member pointers and descriptions. The two chains share nothing but
 * the registry, so their order does not matter.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderComponents() {
  // The orthographic flag decides which size field counts: orthographicSize when it is on,
  // fieldOfView when it is off. An orthographicSize of 5 shows 10 world units from bottom to top.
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
  // The sprite is given by name, and flipX and flipY mirror the picture without needing a negative
  // scale on the object.
  ComponentRegistry::Global()
      .Register<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite, "the sprite's name in the asset folders")
      .Field("color", &SpriteRenderer::color, "multiplies the sprite; alpha fades it")
      .Field("flipX", &SpriteRenderer::flipX, "mirror left to right")
      .Field("flipY", &SpriteRenderer::flipY, "mirror top to bottom")
      .Field("sortingLayer", &SpriteRenderer::sortingLayer, "the named 2D layer it is drawn in")
      .Field("orderInLayer", &SpriteRenderer::orderInLayer, "higher draws over lower in a layer");
}

}  // namespace engine
