#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/PinnedGlDriver.h"
#include "engine/testing/World.h"

namespace quillora::test {

// Draws a running game with real OpenGL ES, for tests that look at a scene mid-play. The
// pictures go to $QUILLORA_SHOT_DIR when set (for a person to look at), else to a temporary
// folder. Make it before the scene loads.
class GameScreens {
 public:
  explicit GameScreens(engine::testing::World& harness) : harness_(harness) {
    engine::Window::Options options;
    options.headless = true;
    window_ = engine::Window::Open(options);
    if (!window_) return;
    auto renderer = engine::GlRenderer::Create();
    if (!renderer) return;
    render_ = &engine::RenderSystem::Install(harness.world(), std::move(renderer), {});
    const engine::Vec2 size = window_->drawableSize();
    render_->SetDrawableSize(static_cast<int>(size.x), static_cast<int>(size.y));
  }

  bool ready() const { return render_ != nullptr; }

  // Runs a frame and keeps its picture as NAME.png.
  std::shared_ptr<engine::Texture> Shoot(const std::string& name) {
    harness_.RunFrames(1);
    auto shot = render_->Screenshot();
    const char* chosen = std::getenv("QUILLORA_SHOT_DIR");
    const std::filesystem::path folder =
        chosen ? std::filesystem::path(chosen)
               : std::filesystem::temp_directory_path() / "quillora-render-shots";
    std::filesystem::create_directories(folder);
    if (shot) shot->SavePng(folder / (name + ".png"));
    return shot;
  }

 private:
  engine::testing::World& harness_;
  std::unique_ptr<engine::Window> window_;
  engine::RenderSystem* render_ = nullptr;
};

}  // namespace quillora::test
