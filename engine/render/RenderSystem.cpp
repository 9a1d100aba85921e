/*
 * Turns the world into one frame. Install publishes the system, its sprite library and its screen
 * batch as world services, and the Render phase then calls RenderFrame. Enabled cameras take turns
 * with one shared queue, which is filled by the renderables and flushed before the next camera
 * begins. The screen batch, filled during updates and by the screen passes, is drawn last.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderable.h"

namespace engine {

RenderSystem& RenderSystem::Install(World& world, std::unique_ptr<Renderer> renderer,
                                    Options options) {
  // Asked before the services are set, because afterwards the lookup would find the new system. A
  // second hook would draw each frame twice.
  const bool first = world.FindService<RenderSystem>() == nullptr;
  auto system = std::make_shared<RenderSystem>(world, std::move(renderer), std::move(options));
  RenderSystem& result = *system;
  world.SetService(system->sprites_);
  world.SetService(system->screen_);
  world.SetService(std::move(system));
  // The hook finds the current system, so a later install may replace the renderer.
  if (first)
    world.AddPhaseHook(FramePhase::Render,
                       [&world] { world.Service<RenderSystem>().RenderFrame(); });
  return result;
}

RenderSystem::RenderSystem(World& world, std::unique_ptr<Renderer> renderer, Options options)
    : world_(world),
      renderer_(std::move(renderer)),
      sprites_(std::make_shared<SpriteLibrary>(world.Service<AssetStore>())),
      screen_(std::make_shared<ScreenBatch>()),
      sortingLayers_(std::move(options.sortingLayers)),
      background_(options.background) {}

void RenderSystem::SetSortingLayers(std::vector<std::string> backToFront) {
  // Assigned in place: queue_ holds a reference to this member and so sees the new layers without
  // being rebuilt.
  sortingLayers_ = SortingLayers(std::move(backToFront));
}

void RenderSystem::SetDrawableSize(int width, int height) {
  letterbox_ = Letterbox(width, height);
}

void RenderSystem::AddScreenPass(std::function<void(ScreenBatch&)> pass) {
  screenPasses_.push_back(std::move(pass));
}

void RenderSystem::RenderFrame() {
  if (!drawing_) {
    // Draws queued by updates would otherwise pile up until drawing is turned on again.
    screen_->Clear();
    return;
  }
  renderer_->BeginFrame(letterbox_.drawableWidth(), letterbox_.drawableHeight(), background_);
  std::vector<Camera*> cameras = world_.FindObjectsOfType<Camera>();
  // Stable, so cameras of equal depth keep the order in which the world listed them.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (Camera* camera : cameras) {
    if (camera->isActiveAndEnabled()) DrawCamera(*camera);
  }
  DrawScreen();
  ++framesRendered_;
}

void RenderSystem::DrawCamera(Camera& camera) {
  const Rect rect = camera.pixelRect();
  const PixelViewport viewport =
      letterbox_.ReferenceToDrawable(rect.x, rect.y, rect.width, rect.height);
  if (viewport.width <= 0 || viewport.height <= 0) return;
  renderer_->SetViewport(viewport);
  // A null colour keeps what earlier cameras drew, which lets a camera overlay them.
  renderer_->Clear(camera.clearColor ? &camera.backgroundColor : nullptr, camera.clearDepth);
  if (!queue_) queue_.emplace(camera, sortingLayers_);
  RenderQueue& queue = *queue_;
  queue.Begin(camera);
  for (Renderable* renderable : world_.FindObjectsOfType<Renderable>()) {
    // Renderable knows nothing of objects or enabling, so the cast reaches the component side; a
    // renderable that is no component is skipped.
    auto* component = dynamic_cast<Component*>(renderable);
    if (!component || !component->isActiveAndEnabled()) continue;
    if (!camera.DrawsLayer(component->object().layer())) continue;
    world_.Guard(component, "Collect", [&] { renderable->Collect(queue); });
  }
  queue.Flush(*renderer_);
}

void RenderSystem::DrawScreen() {
  // The passes only add to the batch, so they must run before the flush below.
  for (const auto& pass : screenPasses_)
    world_.Guard(nullptr, "Screen pass", [&] { pass(*screen_); });
  renderer_->SetViewport(letterbox_.viewport());
  const Vec2 size = Letterbox::ReferenceSize();
  screen_->Flush(*renderer_, Mat4::Ortho(0, size.x, 0, size.y, -1, 1));
}

}  // namespace engine
