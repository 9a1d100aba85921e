#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBatch.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class Camera;
class World;

// Draws the world each frame in the Render phase: every enabled camera in increasing depth,
// each with the renderables on the layers it draws, then the screen batch over all of it.
// Installs the sprite library (over the world's AssetStore) and the screen batch as world
// services too.
class RenderSystem {
 public:
  struct Options {
    // Back to front; "Default" is added when missing.
    std::vector<std::string> sortingLayers{"Default"};
    // The bars beside the reference screen, and the screen where no camera draws.
    Color background = Color::Black();
  };

  // Installing again replaces the world's render system (and its renderer) with a new one.
  static RenderSystem& Install(World& world, std::unique_ptr<Renderer> renderer, Options options);
  RenderSystem(World& world, std::unique_ptr<Renderer> renderer, Options options);

  Renderer& renderer() { return *renderer_; }
  SpriteLibrary& sprites() { return *sprites_; }
  ScreenBatch& screen() { return *screen_; }
  const SortingLayers& sortingLayers() const { return sortingLayers_; }
  void SetSortingLayers(std::vector<std::string> backToFront);

  // The platform tells the size of what it presents; the reference screen is fitted into it.
  void SetDrawableSize(int width, int height);
  const Letterbox& letterbox() const { return letterbox_; }

  // Called in order each frame after the cameras, to add to the screen batch (the UI's
  // canvases); draws added during the frame's updates come before theirs.
  void AddScreenPass(std::function<void(ScreenBatch&)> pass);

  // The frame drawn last, as shown; nothing when the backend draws no pixels.
  std::shared_ptr<Texture> Screenshot() { return renderer_->ReadPixels(); }
  // Draws one frame; the Render phase calls this.
  void RenderFrame();
  // A run nobody watches (headless without a screenshot, a long test) can skip drawing: frames
  // then only discard what was queued for the screen.
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  bool drawing() const { return drawing_; }
  int64_t framesRendered() const { return framesRendered_; }

 private:
  void DrawCamera(Camera& camera);
  void DrawScreen();

  World& world_;
  std::unique_ptr<Renderer> renderer_;
  std::shared_ptr<SpriteLibrary> sprites_;
  std::shared_ptr<ScreenBatch> screen_;
  SortingLayers sortingLayers_;
  // Made at the first camera drawn; kept for its buffers.
  std::optional<RenderQueue> queue_;
  Color background_;
  Letterbox letterbox_;
  std::vector<std::function<void(ScreenBatch&)>> screenPasses_;
  int64_t framesRendered_ = 0;
  bool drawing_ = true;
};

}  // namespace engine
