#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "StudyStageFixture.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/PinnedGlDriver.h"

namespace com::Orblin::Verdanta::Study {
namespace {

// The Study stage drawn by real OpenGL ES at its start, in play and complete. The pictures go
// to $QUILLORA_SHOT_DIR when set (for a person to look at), else to a temporary folder.
class StudyScreensTest : public StudyStageFixture {
 protected:
  void SetUp() override {
    engine::Window::Options options;
    options.headless = true;
    window = engine::Window::Open(options);
    ASSERT_TRUE(window) << "no OpenGL ES through SDL's offscreen driver";
    auto renderer = engine::GlRenderer::Create();
    ASSERT_TRUE(renderer);
    render_ = &engine::RenderSystem::Install(harness.world(), std::move(renderer), {});
    const engine::Vec2 size = window->drawableSize();
    render_->SetDrawableSize(static_cast<int>(size.x), static_cast<int>(size.y));
  }

  std::shared_ptr<engine::Texture> Shoot(const std::string& name) {
    harness.RunFrames(1);
    auto shot = render_->Screenshot();
    const char* chosen = std::getenv("QUILLORA_SHOT_DIR");
    const std::filesystem::path folder =
        chosen ? std::filesystem::path(chosen)
               : std::filesystem::temp_directory_path() / "quillora-render-shots";
    std::filesystem::create_directories(folder);
    if (shot) shot->SavePng(folder / ("study-" + name + ".png"));
    return shot;
  }

  engine::RenderSystem* render_ = nullptr;
};

// A placed letter's tile covers its slot: the tile's sun yellow shows beside the glyph.
TEST_F(StudyScreensTest, StartPlayAndCompletion) {
  OpenMain();
  StudyManager& study = StartStudy(0);
  harness.RunFor(1.0);
  Shoot("start");
  harness.RunFor(2.2);
  harness.Tap(kOpenSky);
  harness.RunFor(2.0);
  Shoot("ball");
  // The second tap is due 0.2 + 1.25 × 5 = 6.45 s after the first, for five letters; 2.0 s of that
  // have already run.
  harness.RunFor(0.2 + 1.25 * 5 - 2.0);
  harness.Tap(kOpenSky);
  harness.RunFor(1.2);
  Shoot("scatter");
  harness.RunFor(2.4);
  // Brings home letters 4, 3 and 2 of the five, leaving 0 and 1 scattered for the picture.
  for (size_t i = study.randomizedLetters.size(); i-- > 2;) driver.DragHome(Letter(study, i));
  Shoot("placing");
  driver.DragAllHome(study);
  harness.RunFor(0.4);
  const auto shot = Shoot("complete");
  ASSERT_TRUE(shot);
  for (size_t i = 0; i < study.randomizedLetters.size(); ++i) {
    // At the 1280×720 reference size a slot's world position is also its pixel position.
    const engine::Vec3 slot = Letter(study, i).startPos;
    const engine::Color32 beside =
        shot->GetPixel(static_cast<int>(slot.x) + 40, static_cast<int>(slot.y));
    EXPECT_GT(beside.r, 220) << i;
    EXPECT_GT(beside.g, 190) << i;
    EXPECT_LT(beside.b, 170) << i;
  }
  Varnox::Localization::LocalizationManager::Instance->Switch("AR");
  harness.RunFor(0.5);
  Shoot("complete-ar");
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Study
