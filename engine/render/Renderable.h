#pragma once

namespace engine {

class RenderQueue;

// What a component implements to be drawn by cameras: sprites here; meshes, lines, trails and
// particles elsewhere. The render system asks every active and enabled one whose object's
// layer the camera draws, once per camera per frame.
class Renderable {
 public:
  virtual ~Renderable() = default;
  virtual void Collect(RenderQueue& queue) = 0;
};

}  // namespace engine
