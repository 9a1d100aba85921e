/*
 * Checks how MouseDrawer scores, resets, completes and changes language, without the real scene:
 * the fixture builds the pieces in code, hands them to the drawer and runs one frame. Tests then
 * write pixels straight onto the painter's canvas, pass it with a trace texture to Compare or
 * CompareTexture, and read the label, the bar, the particles and completed(). The label changes at
 * once, but the bar and the celebration take time, so tests run the harness on before reading
 * them. Pause and language changes arrive through static events, invoked here directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/localization/LocalizationManager.h"
#include "game/trace/MouseDrawer.h"
#include "tests/game/support/ControllerStandIn.h"

namespace {

using com::Orblin::Verdanta::Core::GameController;

// The letter is one row of this many pixels, so one painted pixel is worth exactly a tenth of the
// score.
constexpr int kLetterPixels = 10;

// Row 0 is the letter (ten opaque pixels), row 1 around it (transparent).
std::shared_ptr<engine::Texture> SmallLetter(uint8_t letterAlpha = 255) {
  // Two rows make 20 pixels, of which ten belong to the letter. A score that counted the whole
  // texture would stop at 50 % for a fully painted letter.
  auto texture = std::make_shared<engine::Texture>(kLetterPixels, 2);
  texture->Fill({0, 0, 0, 0});
  for (int x = 0; x < kLetterPixels; ++x) texture->SetPixel(x, 0, {255, 248, 236, letterAlpha});
  return texture;
}

// A drawer with every authored piece made in code, tracing SmallLetter as its fallback letter.
class MouseDrawerTest : public ::testing::Test {
 protected:
  // Wires the drawer's fields and its letter data before the first frame runs, so that whatever it
  // does on starting finds them set.
  void SetUp() override {
    Vibration::Attach(harness.world());
    engine::World& world = harness.world();
    plane = &world.CreateObject("Draw Plane");
    plane->AddComponent<engine::MeshFilter>();
    plane->AddComponent<engine::MeshRenderer>();
    plane->AddComponent<engine::MeshCollider>();
    painter = &plane->AddComponent<engine::TexturePainter>();
    // The canvas must have SmallLetter's size, because textures of different sizes score 0.
    painter->width = kLetterPixels;
    painter->height = 2;
    letter = &world.CreateObject("Letter").AddComponent<engine::MeshRenderer>();
    percentage = &world.CreateObject("Percentage").AddComponent<engine::TextLabel>();
    slider = &world.CreateObject("Slider").AddComponent<engine::Image>();
    name = &world.CreateObject("Name").AddComponent<engine::TextLabel>();
    name->SetText("Alfa");
    hint = &world.CreateObject("Hint").AddComponent<engine::TextLabel>();
    reset = &world.CreateObject("Reset");
    engine::Object& cheers = world.CreateObject("Cheers");
    cheer = &world.CreateObject("Cheer").AddComponent<engine::ParticleSystem>();
    cheers.AddComponent<EmojiParticles_Manager>().goodEmojiParticles = {cheer};

    drawer = &world.CreateObject("Mouse Drawer").AddComponent<MouseDrawer>();
    drawer->drawPlane = plane;
    drawer->letterRender = letter;
    drawer->precentageText = percentage;
    drawer->sliderImage = slider;
    drawer->letterNameText = name;
    drawer->hintText = hint;
    drawer->resetButton = reset;
    drawer->paintCanvas = painter;  // as a first ray hit on the plane sets it
    trace = SmallLetter();
    auto& letters = world.CreateObject("Drawing Letters").AddComponent<DrawingLetters_Data>();
    letters.drawingLetterItems = {
        {MouseDrawer::kFallbackLetterKey, engine::SpriteAsset(engine::Sprite::FromTexture(trace))}};
    drawer->drawingLetters_Data = &letters;
    harness.RunFrames(1);
  }
  // The events are static and outlive the harness, so handlers of this test's drawer would still
  // be there when the next test invokes them.
  void TearDown() override {
    Vibration::Detach();
    GameController::OnGamePause.Clear();
    Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Clear();
  }

  // Clears first, so calls do not add up: Paint(6) followed by Paint(8) leaves eight painted
  // pixels. It writes to the canvas directly, past the brush and the touch input. `pixels` may be
  // at most kLetterPixels, the width of the canvas.
  void Paint(int pixels) {
    painter->Reset();
    for (int x = 0; x < pixels; ++x) painter->canvas()->SetPixel(x, 0, {255, 127, 107, 255});
  }
  const engine::Texture& canvas() { return *painter->canvas(); }

  // The pointers below lead to objects made in this world and hold only while it lives.
  engine::testing::World harness;
  engine::Object* plane = nullptr;
  engine::TexturePainter* painter = nullptr;
  engine::MeshRenderer* letter = nullptr;
  engine::TextLabel* percentage = nullptr;
  engine::Image* slider = nullptr;
  engine::TextLabel* name = nullptr;
  engine::TextLabel* hint = nullptr;
  engine::Object* reset = nullptr;
  engine::ParticleSystem* cheer = nullptr;
  MouseDrawer* drawer = nullptr;
  std::shared_ptr<engine::Texture> trace;
};

// One drawer serves the cases in turn, so the completing one has to come last: completion sticks
// and would make completed() true for a case after it.
TEST_F(MouseDrawerTest, ScoresEachLiftAgainstTheThresholds) {
  struct Case {
    int painted;
    const char* text;
    bool encouraged;
    bool completes;
  };
  // Strictly above 0.5 encourages and strictly above 0.7 completes.
  const std::vector<Case> cases = {{0, "0.00 %", false, false},
                                   {5, "50.00 %", false, false},
                                   {6, "60.00 %", true, false},
                                   {7, "70.00 %", true, false},
                                   {8, "80.00 %", false, true}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.painted);
    // Without this the burst from 6 pixels would still be playing at 7, and isPlaying() would not
    // show that 7 started one itself.
    cheer->Stop();
    Paint(test.painted);
    drawer->Compare(*painter, trace);
    // Eight pixels still read 80.00 % here; the celebration writes 100 % some frames later.
    EXPECT_EQ(percentage->text, test.text);
    EXPECT_EQ(cheer->isPlaying(), test.encouraged);
    EXPECT_EQ(drawer->completed(), test.completes);
  }
}

TEST_F(MouseDrawerTest, TheMatchIsExactPerPixelAlpha) {
  // Semi-transparent letter pixels are uncovered until the paint has the same alpha.
  const auto faint = SmallLetter(128);
  // Full paint has alpha 255 and the letter 128, so none of the ten pixels match.
  Paint(kLetterPixels);
  EXPECT_EQ(drawer->CompareTexture(*faint, canvas()), 0.0f);
  // The colour differs from the letter's and still counts, as alpha alone is compared. The tenth
  // pixel keeps alpha 255, which leaves 9 / 10.
  for (int x = 0; x < 9; ++x) painter->canvas()->SetPixel(x, 0, {1, 2, 3, 128});
  EXPECT_FLOAT_EQ(drawer->CompareTexture(*faint, canvas()), 0.9f);
}

// With no opaque pixel to count, the plain ratio would be 0 / 0, which is NaN in floating point
// and would end up in the label and the bar.
TEST_F(MouseDrawerTest, AFullyTransparentTraceScoresZeroNotNaN) {
  auto empty = std::make_shared<engine::Texture>(kLetterPixels, 2);
  empty->Fill({255, 255, 255, 0});
  Paint(kLetterPixels);
  const float score = drawer->CompareTexture(*empty, canvas());
  EXPECT_FALSE(std::isnan(score));
  EXPECT_EQ(score, 0.0f);
  drawer->Compare(*painter, empty);
  EXPECT_EQ(percentage->text, "0.00 %");
  EXPECT_FALSE(drawer->completed());
  // Waits out the bar's ease, so a wrong target would show.
  harness.RunFor(1.05);
  EXPECT_EQ(slider->fillAmount, 0.0f);
}

TEST_F(MouseDrawerTest, TexturesOfDifferentSizesNeverScore) {
  engine::Texture other(4, 1);
  // Opaque paint throughout, so the zero can come from nothing but the size.
  other.Fill({255, 127, 107, 255});
  EXPECT_EQ(drawer->CompareTexture(*trace, other), 0.0f);
  // The message carries the pixel counts: 10 × 2 = 20 for the letter and 4 × 1 = 4 for the other.
  EXPECT_TRUE(harness.log().ContainsInfo("Size error ,20 , 4"));
}

TEST_F(MouseDrawerTest, ASecondLetterTextureScoresOnItsOwnPixels) {
  // Scoring counts the current letter's pixels; a texture set earlier leaves nothing behind.
  auto wide = std::make_shared<engine::Texture>(kLetterPixels, 2);
  // Twenty opaque pixels. If they stayed in the count beside the trace's ten, six painted pixels
  // would give 6 / 30, or 20 %.
  wide->Fill({255, 255, 255, 255});
  drawer->SetMaincompareTExture(wide);
  drawer->SetMaincompareTExture(trace);
  Paint(6);
  drawer->Compare(*painter, trace);
  EXPECT_EQ(percentage->text, "60.00 %");
}

TEST_F(MouseDrawerTest, ThePercentageReadsTheSameInEveryLocale) {
  struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The global locale belongs to the whole process, so the old one is kept and put back at the
  // end. The checks between are EXPECTs, which do not leave the test before that. The locale owns
  // the facet made with new and deletes it.
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  // Two decimals, rounded: 12.3456 becomes 12.35. The last row is 70.004, which reads 70.00
  // although it lies above the 0.7 needed to complete.
  const std::vector<std::pair<float, std::string>> cases = {{0.8523f, "85.23 %"},
                                                            {0.0f, "0.00 %"},
                                                            {1.0f, "100.00 %"},
                                                            {0.123456f, "12.35 %"},
                                                            {0.70004f, "70.00 %"}};
  for (const auto& [coverage, text] : cases)
    EXPECT_EQ(MouseDrawer::FormatPercentage(coverage), text);
  std::locale::global(before);
}

TEST_F(MouseDrawerTest, ResetClearsAtOnceAndStopsTheBarsEase) {
  Paint(6);
  drawer->Compare(*painter, trace);
  // Long enough for the bar to be moving, too short for it to arrive, so the reset has an ease to
  // stop.
  harness.RunFor(0.3);
  drawer->ResetDraw();
  // A reset writes a bare 0, unlike a scored zero, which reads 0.00 %.
  EXPECT_EQ(percentage->text, "0");
  EXPECT_EQ(slider->fillAmount, 0.0f);
  EXPECT_EQ(canvas().GetPixel(0, 0).a, 0) << "the paint is gone";
  harness.RunFor(1);
  EXPECT_EQ(slider->fillAmount, 0.0f) << "the earlier score's ease does not bring the bar back";

  Paint(6);
  drawer->Compare(*painter, trace);
  harness.RunFor(1.05);
  EXPECT_FLOAT_EQ(slider->fillAmount, 0.6f) << "the bar eases to the next score";
}

TEST_F(MouseDrawerTest, ResetDoesNothingWhilePausedOrAfterCompletion) {
  auto& vibration = harness.world().Service<engine::ServiceFakes>().vibration();
  Paint(6);
  drawer->Compare(*painter, trace);
  GameController::OnGamePause.Invoke(true);
  // Drops what was recorded so far, so that a buzz found below could come only from the refused
  // reset.
  vibration.Clear();
  drawer->ResetDraw();
  EXPECT_EQ(percentage->text, "60.00 %");
  EXPECT_EQ(canvas().GetPixel(0, 0).a, 255);
  EXPECT_TRUE(vibration.durations().empty());

  // Resumes first, so that completion alone is left as the reason for the second reset to do
  // nothing.
  GameController::OnGamePause.Invoke(false);
  Paint(8);
  drawer->Compare(*painter, trace);
  drawer->ResetDraw();
  EXPECT_EQ(canvas().GetPixel(0, 0).a, 255);
}

TEST_F(MouseDrawerTest, CompletionCelebratesThenEndsTheStage) {
  quillora::test::ControllerStandIn stand(harness.world());
  auto& vibration = harness.world().Service<engine::ServiceFakes>().vibration();
  vibration.Clear();
  Paint(9);
  drawer->Compare(*painter, trace);
  // A moment inside the celebration: the plane and the button are already hidden and the label has
  // gone from 90.00 % to 100 %, but the stage has not ended.
  harness.RunFor(0.15);
  EXPECT_FALSE(plane->activeSelf());
  EXPECT_FALSE(reset->activeSelf());
  EXPECT_EQ(percentage->text, "100 %");
  EXPECT_EQ(letter->material().color, engine::Color::White());
  EXPECT_EQ(vibration.durations(), std::vector<int64_t>{50});
  EXPECT_FALSE(stand.controller().currentStageCompleted);
  harness.RunFor(3);
  // The bar goes on to full, not to the 0.9 that was scored.
  EXPECT_FLOAT_EQ(slider->fillAmount, 1.0f);
  EXPECT_TRUE(stand.controller().currentStageCompleted);
}

TEST_F(MouseDrawerTest, TheHintFollowsTheLanguage) {
  quillora::test::ControllerStandIn stand(harness.world());
  com::Orblin::Verdanta::Core::CopticLetter alfa;
  // The first string is the letter's name with its case word, which the drawer strips for the
  // label. The French name has no such word in front and passes unchanged.
  alfa.locals.Insert("COP", {"Ⲁ", "", ""});
  alfa.locals.Insert("EN", {"Captial Alfa", "", ""});
  alfa.locals.Insert("AR", {"Captial ألفا", "", ""});
  alfa.locals.Insert("FR", {"Alpha Majuscule", "", ""});
  stand.controller().copticDatabase.letters.Insert(MouseDrawer::kFallbackLetterKey, alfa);
  drawer->keyLetter = MouseDrawer::kFallbackLetterKey;
  struct Case {
    const char* language;
    const char* name;
    const char* hint;
  };
  // The order matters. French changes the name but has no hint of its own, so the Arabic hint from
  // the row before stays, name included. The second English row shows that the hint moves on
  // again.
  const std::vector<Case> cases = {{"EN", "Alfa", "Lets Color letter : Alfa"},
                                   {"AR", "ألفا", "هيا لنلون حرف : ألفا"},
                                   {"FR", "Alpha Majuscule", "هيا لنلون حرف : ألفا"},
                                   {"EN", "Alfa", "Lets Color letter : Alfa"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.language);
    Varnox::Localization::LocalizationManager::OnLocalizaionChanged.Invoke(test.language);
    EXPECT_EQ(drawer->CurrentLocalizedLang, test.language);
    EXPECT_EQ(name->text, test.name);
    EXPECT_EQ(hint->text, test.hint);
  }
}

TEST(MouseDrawerNames, RemoveSmallCapitalDropsTheCaseWord) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Captial Alfa", "Alfa"},
      {"Small Alfa", "Alfa"},
      {"Captial ألفا", "ألفا"},
      {"Alfa", "Alfa"},
      {"Captial Small Alfa", "Small Alfa"},  // only the first case word found is removed
      {"Smallish", "Smallish"},              // "Small" without its space stays
      {"captial alfa", "captial alfa"},      // case-sensitive
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(MouseDrawer::RemoveSmallCapital(value), expected) << value;
}

}  // namespace
