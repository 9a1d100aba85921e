#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/PinnedGlDriver.h"
#include "engine/testing/World.h"

namespace quillora::test {

// Real OpenGL ES pixels of a harness's world, through SDL's offscreen driver. Each picture goes
// to $QUILLORA_SHOT_DIR when set (for a person to look at), else to a temporary folder. Needs
// QUILLORA_BINARY_DIR, for the generated pictures.
class SceneShots {
 public:
  explicit SceneShots(engine::testing::World& harness) : harness_(harness) {
    engine::Window::Options options;
    options.headless = true;
    window_ = engine::Window::Open(options);
    auto renderer = window_ ? engine::GlRenderer::Create() : nullptr;
    if (!renderer) return;
    engine::RenderSystem::Options render;
    render.spriteFolders = {QUILLORA_BINARY_DIR "/generated", QUILLORA_SOURCE_DIR "/assets"};
    render_ = &engine::RenderSystem::Install(harness.world(), std::move(renderer), render);
    const engine::Vec2 size = window_->drawableSize();
    render_->SetDrawableSize(static_cast<int>(size.x), static_cast<int>(size.y));
  }

  bool ready() const { return render_ != nullptr; }

  // Runs a frame and keeps what it drew as `name`.png.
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
