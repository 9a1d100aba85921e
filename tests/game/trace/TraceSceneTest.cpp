/*
 * Plays the Trace scene with touches at screen points, so that the ray, the letter's mesh,
 * painting, scoring, voice and stage end are tested together. A test that needs a level calls
 * PlayLevel before StartTrace, because the drawer chooses its letter while the scene starts; with
 * no controller it traces alfa. FindTexel picks a spot on or off the letter and ScreenOf turns it
 * into the point to touch. Scored lifts are counted by the line the drawer logs for them. The last
 * two tests set up their own controller, one in a fresh world for each case and one by loading the
 * Main scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainScene.h"
#include "TraceDriver.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/hints/SwipeHintImage.h"
#include "game/localization/LocalizationManager.h"
#include "game/trace/MouseDrawer.h"
#include "tests/game/support/ControllerStandIn.h"

namespace {

using com::Orblin::Verdanta::Core::ContentLoader;
using com::Orblin::Verdanta::Core::GameController;

// The real Trace scene with its generated assets, driven by scripted touches.
class TraceSceneTest : public ::testing::Test {
 protected:
  // Registration comes before any scene is loaded, since loading has to create the game's
  // components.
  TraceSceneTest() { quillora::RegisterGameComponents(); }
  void SetUp() override { Vibration::Attach(harness.world()); }
  void TearDown() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
    Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Clear();
  }

  // The stand-in controller with the real content, playing level `index`.
  void PlayLevel(quillora::test::ControllerStandIn& stand, size_t index) {
    // A failed ASSERT in here leaves only this helper; the test that called it records the failure
    // and runs on.
    const auto file = harness.world().Service<engine::AssetStore>().Read(
        "content/coptic.json", {"Content file", "content/coptic.json", "the test"});
    ASSERT_TRUE(file);
    ContentLoader::Result loaded = ContentLoader::Parse(file->bytes, file->source);
    ASSERT_TRUE(loaded.ok());
    GameController& controller = stand.controller();
    // Loading Trace replaces the scene that is open, and the controller has to live through that
    // to be found by the drawer.
    harness.world().DontDestroyOnLoad(controller.object());
    // The database moves in before `level` is taken, because that reference points into the
    // controller's own copy.
    controller.copticDatabase = std::move(*loaded.database);
    const auto& level = controller.copticDatabase.levels.at(index);
    controller.currentKeyCopticLevel = level.key;
    controller.currentKeyCopticLetter = level.value.keyLetter;
  }

  // The two frames let the drawer start and set up its letter. A controller has to be in place
  // before this call to have a say in which letter that is.
  MouseDrawer& StartTrace() {
    EXPECT_TRUE(harness.LoadScene("Trace"));
    harness.RunFrames(2);
    MouseDrawer* drawer = harness.world().FindObjectOfType<MouseDrawer>();
    EXPECT_NE(drawer, nullptr);
    return *drawer;
  }

  engine::FakeVibration& vibration() {
    return harness.world().Service<engine::ServiceFakes>().vibration();
  }

  static engine::Vec2 ScreenOf(MouseDrawer& drawer, engine::Vec2 uv) {
    return quillora::test::TraceDriver::ScreenOf(drawer, uv);
  }

  // A texel of the letter texture with the wanted alpha, well inside its kind, as a texture
  // coordinate: one whose neighbours within `margin` texels are of the same kind.
  static engine::Vec2 FindTexel(MouseDrawer& drawer, bool opaque, int margin = 12) {
    const engine::Texture& texture = *drawer.compareTexure.sprite->texture();
    // Any alpha above zero counts as the letter, so soft edge texels are on its side.
    auto kind = [&](int x, int y) { return texture.GetPixel(x, y).a != 0; };
    // Staying `margin` away from the borders keeps the neighbour reads inside the texture. Steps
    // of 4 shorten the search, as any spot of the right kind will do.
    for (int y = margin; y < texture.height() - margin; y += 4) {
      for (int x = margin; x < texture.width() - margin; x += 4) {
        bool same = true;
        // Looks at nine points, not the whole square: with a margin of 12 the offsets are -12, 0
        // and 12 each way. The margin is also the step, so it must be above zero.
        for (int dy = -margin; same && dy <= margin; dy += margin)
          for (int dx = -margin; same && dx <= margin; dx += margin)
            same = kind(x + dx, y + dy) == opaque;
        // The half aims at the texel's centre. Texel 100 of 512 becomes 100.5 / 512, and a test
        // that multiplies by 512 and cuts off the fraction gets 100 back.
        if (same) return {(x + 0.5f) / texture.width(), (y + 0.5f) / texture.height()};
      }
    }
    ADD_FAILURE() << "no such texel";
    return {};
  }

  engine::testing::World harness;
  // Declared after the harness, whose reference it keeps, because members are built in order of
  // declaration.
  quillora::test::TraceDriver driver{harness};
};

TEST_F(TraceSceneTest, AloneItTracesAlfaAndPlaysTheAuthoredVoice) {
  MouseDrawer& drawer = StartTrace();
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
  EXPECT_EQ(drawer.keyLetter, "letter_alfa_captial");
  ASSERT_TRUE(drawer.compareTexure.sprite);
  EXPECT_EQ(drawer.compareTexure.sprite->texture()->width(), 512);
  auto* filter = drawer.drawPlane->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  ASSERT_TRUE(filter->GetMesh());
  EXPECT_GT(filter->GetMesh()->triangleCount(), 0u);
  EXPECT_EQ(drawer.letterRender->material().mainTexture, drawer.compareTexure.sprite->texture());
  EXPECT_EQ(drawer.hintText->text, "Lets Color letter : Alfa");

  auto& audio = harness.world().Service<engine::AudioSystem>();
  EXPECT_EQ(audio.PlayCount("voices/cop/letter_alfa_captial.ogg"), 0) << "not before 0.5 s";
  // StartTrace has already used two frames of the delay, so another half second surely passes its
  // end.
  harness.RunFor(0.5);
  EXPECT_EQ(audio.PlayCount("voices/cop/letter_alfa_captial.ogg"), 1);
}

TEST_F(TraceSceneTest, EveryLetterOfTheContentHasATraceTexture) {
  quillora::test::ControllerStandIn stand(harness.world());
  // Which level is played does not matter here; the call is needed to load the content whose
  // letters are walked below.
  PlayLevel(stand, 0);
  MouseDrawer& drawer = StartTrace();
  // Scoring needs the canvas and the letter at the same size.
  const auto* painter = drawer.drawPlane->GetComponent<engine::TexturePainter>();
  ASSERT_NE(painter, nullptr);
  for (const auto& letter : stand.controller().copticDatabase.letters) {
    SCOPED_TRACE(letter.key);
    const auto texture = drawer.GetTextureFromData(letter.key);
    ASSERT_TRUE(texture);
    // A texture of another size would score 0 however well it was painted, and its letter could
    // not be completed.
    EXPECT_EQ(texture->width(), painter->width);
    EXPECT_EQ(texture->height(), painter->height);
  }
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(TraceSceneTest, WithAControllerItTracesTheLevelsLetter) {
  quillora::test::ControllerStandIn stand(harness.world());
  // Level 1 has a letter other than alfa, so a drawer that ignored the controller and used its
  // fallback would fail here.
  PlayLevel(stand, 1);
  MouseDrawer& drawer = StartTrace();
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
  EXPECT_EQ(drawer.keyLetter, "letter_vida_captial");
  EXPECT_EQ(drawer.letterNameText->text, "Vida");
  EXPECT_EQ(drawer.hintText->text, "Lets Color letter : Vida");
  // Compares the textures themselves, not their pixels: the drawer must hold the one that its
  // lookup returns for this key.
  EXPECT_EQ(drawer.compareTexure.sprite->texture(),
            drawer.GetTextureFromData("letter_vida_captial"));
  harness.RunFor(0.6);
  auto& audio = harness.world().Service<engine::AudioSystem>();
  EXPECT_EQ(audio.PlayCount("voices/cop/letter_vida_captial.ogg"), 1);
  EXPECT_EQ(audio.PlayCount("voices/cop/letter_alfa_captial.ogg"), 0);
}

TEST_F(TraceSceneTest, OnlyTheLetterTakesPaint) {
  MouseDrawer& drawer = StartTrace();
  // Counts of the score line below start from zero.
  harness.log().Clear();
  harness.Tap(ScreenOf(drawer, FindTexel(drawer, false)));
  harness.RunFrames(3);
  // The first ray to hit the plane sets paintCanvas, so an empty one shows that the tap beside the
  // letter hit nothing.
  EXPECT_FALSE(drawer.paintCanvas) << "the ray met no part of the letter";
  EXPECT_FALSE(harness.log().Count("acuuraccy = ")) << "a lift before any paint does not score";
  EXPECT_EQ(drawer.precentageText->text, "0");

  const engine::Vec2 inside = FindTexel(drawer, true);
  harness.Tap(ScreenOf(drawer, inside));
  harness.RunFrames(3);
  ASSERT_TRUE(drawer.paintCanvas);
  const engine::Texture& canvas = *drawer.paintCanvas->canvas();
  // Undoes FindTexel's division for the 512-texel texture and reads the very texel that was
  // touched.
  EXPECT_EQ(canvas.GetPixel(static_cast<int>(inside.x * 512), static_cast<int>(inside.y * 512)).a,
            255);
  EXPECT_EQ(harness.log().Count("acuuraccy = "), 1);
  EXPECT_NE(drawer.precentageText->text, "0");
  // Two taps with a touch and a lift each make four buzzes; the tap that missed the letter counts
  // too.
  EXPECT_EQ(vibration().durations(), (std::vector<int64_t>{50, 50, 50, 50}))
      << "every touch and every lift buzzes";
}

TEST_F(TraceSceneTest, TheResetButtonClearsTheScoreWithoutScoringItsOwnTap) {
  MouseDrawer& drawer = StartTrace();
  const engine::Vec2 inside = FindTexel(drawer, true);
  // Paints first, so that the reset has a score, a moving bar and paint to clear.
  harness.Tap(ScreenOf(drawer, inside));
  harness.RunFrames(3);
  ASSERT_NE(drawer.precentageText->text, "0");
  const int scores = harness.log().Count("acuuraccy = ");

  harness.Tap(quillora::test::ScreenCentre(*drawer.resetButton));
  harness.RunFrames(3);
  EXPECT_EQ(drawer.precentageText->text, "0");
  EXPECT_EQ(harness.log().Count("acuuraccy = "), scores) << "a tap on a button is no lift of paint";
  // Longer than the bar's ease, so one that had survived the reset would have filled the bar again
  // by now.
  harness.RunFor(1.1);
  EXPECT_EQ(drawer.sliderImage->fillAmount, 0.0f);
  const engine::Texture& canvas = *drawer.paintCanvas->canvas();
  EXPECT_EQ(canvas.GetPixel(static_cast<int>(inside.x * 512), static_cast<int>(inside.y * 512)).a,
            0);
}

TEST_F(TraceSceneTest, AQuickStrokeLeavesNoGaps) {
  MouseDrawer& drawer = StartTrace();
  // The longest run of opaque texels in a row: the finger jumps from one end to the other in a
  // single frame, further than two brush radii.
  const engine::Texture& letter = *drawer.compareTexure.sprite->texture();
  int bestRow = 0, bestStart = 0, bestLength = 0;
  for (int y = 0; y < letter.height(); ++y) {
    // x goes one past the last column so that a run reaching the right edge is closed too. With
    // opaque texels 3 to 7, the run ends at x = 8 with length 8 - 3 = 5.
    for (int x = 0, start = 0; x <= letter.width(); ++x) {
      // The width test comes first, which keeps GetPixel from being asked for the column past the
      // edge.
      if (x < letter.width() && letter.GetPixel(x, y).a == 255) continue;
      if (x - start > bestLength) bestRow = y, bestStart = start, bestLength = x - start;
      start = x + 1;
    }
  }
  // Keeps both ends four texels inside the run: for a start of 100 and a length of 200, the last
  // texel is 299 and the finger goes from 104 to 295.
  const int from = bestStart + 4, to = bestStart + bestLength - 5;
  // Beyond two radii the dabs at the ends cannot meet, so paint at the midpoint proves that the
  // drawer filled in the way between them.
  ASSERT_GT(to - from, 2 * drawer.brush.radius + 10) << "the letter has a long enough stroke";
  auto uv = [&](int x) { return engine::Vec2{(x + 0.5f) / 512, (bestRow + 0.5f) / 512}; };
  harness.PointerDown(ScreenOf(drawer, uv(from)));
  // A frame after each input lets the drawer see the press, the jump and the lift separately.
  harness.RunFrames(1);
  harness.PointerMove(ScreenOf(drawer, uv(to)));
  harness.RunFrames(1);
  harness.PointerUp(ScreenOf(drawer, uv(to)));
  harness.RunFrames(1);
  ASSERT_TRUE(drawer.paintCanvas);
  EXPECT_EQ(drawer.paintCanvas->canvas()->GetPixel((from + to) / 2, bestRow).a, 255);
}

TEST_F(TraceSceneTest, ASweepOverTheLetterCompletesTheStage) {
  quillora::test::ControllerStandIn stand(harness.world());
  PlayLevel(stand, 0);
  MouseDrawer& drawer = StartTrace();
  ASSERT_TRUE(SwipeHintImage::instance);
  EXPECT_TRUE(SwipeHintImage::instance->moveBetween) << "the hand shows the path over the letter";
  // Covers the letter's whole rectangle. Strokes beside the letter hit nothing and cost nothing,
  // as the score counts letter pixels alone.
  driver.SweepLetter(drawer);
  EXPECT_FALSE(SwipeHintImage::instance->moveBetween) << "and ends with the child's first touch";
  ASSERT_TRUE(drawer.completed()) << drawer.precentageText->text;
  // The score is made at the lift, in the sweep's last frame, so the celebration has had no time
  // to run yet.
  EXPECT_FALSE(stand.controller().currentStageCompleted) << "the celebration comes first";
  harness.RunFor(0.2);
  EXPECT_EQ(drawer.precentageText->text, "100 %");
  EXPECT_FALSE(drawer.drawPlane->activeSelf());
  EXPECT_FALSE(drawer.resetButton->activeSelf());
  harness.RunFor(3);
  EXPECT_TRUE(stand.controller().currentStageCompleted);
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

TEST_F(TraceSceneTest, PauseHoldsPaintingAndCompletionStaysAfterResume) {
  MouseDrawer& drawer = StartTrace();
  GameController::OnGamePause.Invoke(true);
  // Aims at the letter itself, so that the pause is the one reason for no paint.
  harness.Tap(ScreenOf(drawer, FindTexel(drawer, true)));
  harness.RunFrames(3);
  EXPECT_FALSE(drawer.paintCanvas) << "nothing painted while paused";
  GameController::OnGamePause.Invoke(false);

  driver.SweepLetter(drawer);
  ASSERT_TRUE(drawer.completed());
  const int scores = harness.log().Count("acuuraccy = ");
  // Resuming turns painting back on in an unfinished stage, as the sweep above needed; after
  // completion the same pair of events must not.
  GameController::OnGamePause.Invoke(true);
  GameController::OnGamePause.Invoke(false);
  harness.Tap(ScreenOf(drawer, FindTexel(drawer, true)));
  harness.RunFrames(3);
  EXPECT_EQ(harness.log().Count("acuuraccy = "), scores) << "scoring stopped for good";
}

TEST_F(TraceSceneTest, ALetterWithoutATraceTextureEndsTheStageAtOnce) {
  struct Case {
    const char* name;
    bool withLevel;
  };
  // Having a controller without a level is not the same as having no controller: the drawer does
  // not fall back to alfa but reports the error and ends the stage.
  for (const Case test : {Case{"a letter with no trace texture", true}, Case{"no level", false}}) {
    SCOPED_TRACE(test.name);
    // A fresh world for each case, since a completed flag or a logged error left from the first
    // would let the second pass.
    engine::testing::World world;
    quillora::test::ControllerStandIn stand(world.world());
    GameController& controller = stand.controller();
    world.world().DontDestroyOnLoad(controller.object());
    if (test.withLevel) {
      // The letter is known to the content here, but the scene has no trace texture under its key.
      stand.AddLetter("letter_new_captial", "Ⳁ", "voices/cop/letter_new_captial.ogg");
      com::Orblin::Verdanta::Core::CopticLevel level;
      level.keyLetter = "letter_new_captial";
      controller.copticDatabase.levels.Insert("level_new", level);
      controller.currentKeyCopticLevel = "level_new";
    }
    ASSERT_TRUE(world.LoadScene("Trace"));
    world.RunFrames(2);
    MouseDrawer* drawer = world.world().FindObjectOfType<MouseDrawer>();
    ASSERT_NE(drawer, nullptr);
    // Two frames after loading is too soon for a celebration, so the stage was ended without one.
    EXPECT_TRUE(drawer->completed());
    EXPECT_TRUE(controller.currentStageCompleted);
    EXPECT_TRUE(world.log().ContainsError(std::string("no trace texture for the letter \"") +
                                          (test.withLevel ? "letter_new_captial" : "") + "\""));
  }
}

TEST_F(TraceSceneTest, OverTheMainSceneTheSweepCompletesTheLevel) {
  ASSERT_TRUE(harness.LoadScene("Main"));
  harness.RunFrames(3);
  GameController* controller = GameController::Instance.get();
  ASSERT_NE(controller, nullptr);
  // A copy of the key, used again after the stage is over to ask whether the level is complete.
  const std::string level = controller->copticDatabase.levels.at(0).key;
  controller->currentKeyCopticLevel = level;
  controller->currentKeyCopticLetter = controller->copticDatabase.levels.at(0).value.keyLetter;
  // The test opens the stage itself, so it also has to tell the controller which stage is running.
  controller->currentStage = GameController::StageType::Trace;
  // Additive loading keeps Main and its controller alive beneath the stage. The scene arrives over
  // later frames, hence the wait that follows.
  harness.scenes().LoadSceneAsync("Trace", engine::LoadSceneMode::Additive);
  ASSERT_TRUE(harness.RunUntil([&] { return harness.scenes().GetSceneByName("Trace"); }, 1));
  harness.RunFrames(2);
  MouseDrawer* drawer = harness.world().FindObjectOfType<MouseDrawer>();
  ASSERT_NE(drawer, nullptr);
  // Two scenes are loaded at once here, and touches turned into rays by the wrong camera would
  // miss the letter.
  EXPECT_EQ(&drawer->mainCamera->object().scene(), harness.scenes().GetSceneByName("Trace"))
      << "the stage's own camera, not the map's";

  driver.SweepLetter(*drawer);
  // The stage scene goes away by itself once the celebration is over; five seconds leave room for
  // both.
  ASSERT_TRUE(harness.RunUntil([&] { return !harness.scenes().GetSceneByName("Trace"); }, 5));
  harness.RunFrames(2);
  EXPECT_TRUE(controller->copticDatabase.IsLevelCopmlete(level));
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
