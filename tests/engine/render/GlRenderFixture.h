#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/PinnedGlDriver.h"
#include "engine/testing/World.h"

// What the GL render tests share: a headless window, a camera and pixel checks.
namespace engine {

inline const Color kSky{0.2f, 0.4f, 0.8f, 1};

// Whether two pixels differ by at most `tolerance` in every channel.
inline bool Near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline std::string Describe(Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ", " + std::to_string(c.a) + ")";
}

#define EXPECT_PIXEL(shot, x, y, expected)                                             \
  EXPECT_TRUE(Near((shot).GetPixel(x, y), expected))                                   \
      << "pixel (" << (x) << ", " << (y) << ") is " << Describe((shot).GetPixel(x, y)) \
      << ", expected " << Describe(expected)

inline std::shared_ptr<Texture> SolidTexture(int width, int height, Color32 color) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->Fill(color);
  return texture;
}

// A headless window with real OpenGL ES. The camera shows 100 reference pixels per world unit,
// centred on the origin, so world (x, y) is screen (640 + 100x, 360 + 100y).
class GlRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window::Options options;
    options.headless = true;
    window_ = Window::Open(options);
    ASSERT_TRUE(window_) << "no OpenGL ES through SDL's offscreen driver";
    auto renderer = GlRenderer::Create();
    ASSERT_TRUE(renderer);
    render_ = &harness_.engine().render();
    render_->SetRenderer(std::move(renderer));
    const Vec2 size = window_->drawableSize();
    render_->SetDrawableSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Object& eye = harness_.world().CreateObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    camera_ = &eye.AddComponent<Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 3.6f;
    camera_->backgroundColor = kSky;
  }

  SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<Texture> texture, Vec3 at) {
    Object& object = harness_.world().CreateObject(name);
    object.transform().SetPosition(at);
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::FromTexture(std::move(texture), name));
    return sprite;
  }

  // Runs a frame and keeps its screenshot where a person can look at it.
  Texture& Shoot(const std::string& name) {
    harness_.RunFrames(1);
    shot_ = render_->Screenshot();
    EXPECT_TRUE(shot_);
    const auto folder = std::filesystem::temp_directory_path() / "quillora-render-shots";
    std::filesystem::create_directories(folder);
    shot_->SavePng(folder / (name + ".png"));
    return *shot_;
  }

  // The window outlives the harness: the renderer in it needs the GL context.
  std::unique_ptr<Window> window_;
  testing::World harness_;
  RenderSystem* render_ = nullptr;
  Camera* camera_ = nullptr;
  std::shared_ptr<Texture> shot_;
};

}  // namespace engine
