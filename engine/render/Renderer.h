#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/DrawCall.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Texture.h"

namespace engine {

// The graphics backend: what the render system asks of the GPU. One frame is BeginFrame, then
// any number of viewports, clears and draws; the platform presents it. Textures are uploaded
// by the backend when a draw first uses them, and again (only the changed rectangle) after
// they change.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual std::string_view name() const = 0;
  // Starts a frame on a drawable of that size, all of it cleared to `background`.
  virtual void BeginFrame(int drawableWidth, int drawableHeight, const Color& background) = 0;
  // Later clears and draws go to this part of the drawable.
  virtual void SetViewport(const PixelViewport& viewport) = 0;
  // Clears the viewport's colour (when given) and depth (when asked).
  virtual void Clear(const Color* color, bool depth) = 0;
  virtual void Draw(const DrawCall& call) = 0;
  // The frame's draws are all made: they go to the GPU now, whether or not anything presents
  // them (an offscreen surface is never swapped).
  virtual void EndFrame() = 0;
  // What the frame shows so far, bottom row first; nothing when the backend draws no pixels.
  virtual std::shared_ptr<Texture> ReadPixels() = 0;
};

}  // namespace engine
