#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "MainScene.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/PinnedGlDriver.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"

namespace quillora::test {

// A mini-game played inside "Main" for a level of the real content, drawn by real OpenGL ES
// (SDL's offscreen driver needs no display). The pictures go to $QUILLORA_SHOT_DIR when set,
// for a person to look at, else to a temporary folder.
class MiniGameScreens : public ::testing::Test {
 protected:
  using GameController = com::Orblin::Verdanta::Core::GameController;

  MiniGameScreens() {
    quillora::RegisterGameComponents();
    Vibration::Attach(harness.world());
  }
  ~MiniGameScreens() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
  }

  void SetUp() override {
    engine::Window::Options options;
    options.headless = true;
    window = engine::Window::Open(options);
    ASSERT_TRUE(window) << "no OpenGL ES through SDL's offscreen driver";
    auto renderer = engine::GlRenderer::Create();
    ASSERT_TRUE(renderer);
    engine::RenderSystem::Options render;
    render.spriteFolders = {QUILLORA_BINARY_DIR "/generated", QUILLORA_SOURCE_DIR "/assets"};
    render_ = &engine::RenderSystem::Install(harness.world(), std::move(renderer), render);
    const engine::Vec2 size = window->drawableSize();
    render_->SetDrawableSize(static_cast<int>(size.x), static_cast<int>(size.y));
  }

  // Opens the map and plays level `index` (from 0) with the mini-game `scene`, whatever the
  // rotation gives it; true once the scene has loaded.
  bool PlayLevel(size_t index, const std::string& scene) {
    SkipFirstLaunch(harness.store());
    if (!harness.LoadScene("Main")) return false;
    harness.RunFor(0.5);
    GameController& controller = *GameController::Instance;
    for (auto& entry : controller.miniGames) entry.value.sceneName = scene;
    const auto& level = controller.copticDatabase.levels.at(index);
    controller.PlayMiniGame(level.value.keyLetter, level.key);
    return harness.RunUntil([&] { return harness.scenes().GetSceneByName(scene) != nullptr; }, 3);
  }

  std::shared_ptr<engine::Texture> Shoot(const std::string& name) {
    harness.RunFrames(1);
    auto shot = render_->Screenshot();
    const char* chosen = std::getenv("QUILLORA_SHOT_DIR");
    const std::filesystem::path folder =
        chosen ? std::filesystem::path(chosen)
               : std::filesystem::temp_directory_path() / "quillora-render-shots";
    std::filesystem::create_directories(folder);
    if (shot) shot->SavePng(folder / (name + ".png"));
    return shot;
  }

  // Declared first so that it goes last: a real renderer in the harness needs its GL context.
  std::unique_ptr<engine::Window> window;
  engine::testing::World harness;
  engine::RenderSystem* render_ = nullptr;
};

}  // namespace quillora::test
