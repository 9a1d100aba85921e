/*
 * Tests the parts of the level map one by one: level buttons, scroll-to-centre arithmetic, and the
 * stage bar with its skip button. No scene is loaded; MapTest provides a world with a canvas, and
 * each derived fixture builds the objects it needs on it in code. The tests call the components
 * directly and read back sprites, colours, texts and positions. The skip-button tests add a
 * GameController, which the bar finds without being handed it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/services/FakeVibration.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/core/GameController.h"
#include "game/core/GameStageUIHolder.h"
#include "game/core/LevelButtonController.h"
#include "game/core/ScrollRectExtensions.h"
#include "game/core/UISpriteData.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using engine::Color;
using engine::Vec2;
using Varnox::Localization::LocalizationManager;

// A harness with one unscaled canvas on the 1280×720 reference screen.
class MapTest : public ::testing::Test {
 protected:
  MapTest() {
    quillora::RegisterGameComponents();
    Vibration::Attach(world());
    canvas = &world().CreateObject("Canvas").AddComponent<engine::Canvas>();
  }
  // Runs while the harness still exists. The language event is static, so bars from this test must
  // not stay subscribed to it.
  ~MapTest() override {
    LocalizationManager::OnLocalizaionChanged.Clear();
    Vibration::Detach();
  }

  engine::World& world() { return harness.world(); }

  // Both anchors are the same point, so sizeDelta is the box's actual size and position is the
  // distance from that point of the parent. Without a parent the box goes directly on the canvas.
  engine::RectTransform& Box(const std::string& name, Vec2 position, Vec2 size,
                             engine::Transform* parent = nullptr, Vec2 anchor = {0.5f, 0.5f}) {
    engine::Object& object = world().CreateObject(name, parent ? parent : &canvas->transform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
  }

  engine::TextLabel& Label(const std::string& name, engine::Transform& parent) {
    return Box(name, {0, 0}, {200, 60}, &parent).object().AddComponent<engine::TextLabel>();
  }

  engine::FakeVibration& vibration() { return world().Service<engine::ServiceFakes>().vibration(); }

  engine::testing::World harness;
  engine::Canvas* canvas = nullptr;
};

// --- Level buttons ---------------------------------------------------------------------------

class LevelButtonTest : public MapTest {
 protected:
  LevelButtonTest() {
    // Created before any button, and found by the buttons without being passed to them. The names
    // are invented so that the tests can tell from a sprite which state was drawn.
    auto& sprites = world().CreateObject("Sprites").AddComponent<UISpriteData>();
    sprites.winnedLevelSprite.name = "level_won";
    sprites.normalLevelSorite.name = "level_normal";
    sprites.currentLevelSprite.name = "level_current";
    sprites.emptyStar.name = "star_empty";
    sprites.fullStar.name = "star_full";
  }

  // Builds a button with its background image on the object itself and the picture, number and
  // stars as children. The members button and group then point at the newest one; earlier buttons
  // stay in the world.
  LevelButtonController& MakeButton(int starImages = 3) {
    engine::RectTransform& rect = Box("Level", {0, 0}, {150, 150});
    engine::Object& object = rect.object();
    object.AddComponent<engine::Image>().sprite.name = "level_normal";
    button = &object.AddComponent<engine::Button>();
    group = &object.AddComponent<engine::CanvasGroup>();
    auto& level = object.AddComponent<LevelButtonController>();
    level.imageThumbnail = Box("Thumbnail", {0, 0}, {100, 100}, &rect.transform())
                               .object()
                               .AddComponent<engine::Image>();
    level.levelNumberText = Label("Number", rect.transform());
    for (int i = 0; i < starImages; ++i) {
      // Three stars are placed at x = -40, 0 and 40.
      level.imageStars.push_back(Box("Star", {-40.0f + 40 * i, -70}, {40, 40}, &rect.transform())
                                     .object()
                                     .AddComponent<engine::Image>());
    }
    return level;
  }

  // Keeps the order of imageStars, so the tests also check that stars fill from the first image
  // on.
  static std::vector<std::string> StarNames(const LevelButtonController& level) {
    std::vector<std::string> names;
    for (const auto& star : level.imageStars) names.push_back(star->sprite.name);
    return names;
  }
  static const std::string& Background(const LevelButtonController& level) {
    return level.GetComponent<engine::Image>()->sprite.name;
  }

  engine::Button* button = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(LevelButtonTest, RefreshDrawsLockStarsAndNumber) {
  const std::string full = "star_full", empty = "star_empty";
  struct Case {
    const char* name;
    bool locked;
    // The total over all replays, so it can exceed the number of images: 7 fills the three there
    // are. Any stars at all give the won background.
    int stars;
    // Counted from zero, while the label counts from one: 31 is drawn as 32.
    int levelNumber;
    bool interactable;
    float alpha;
    // Black turns the picture of a locked level into a silhouette; white shows it unchanged.
    Color thumbnail;
    std::vector<std::string> starNames;
    std::string background;
    std::string number;
  } cases[] = {
      {"locked",
       true,
       0,
       0,
       false,
       0.65f,
       Color::Black(),
       {empty, empty, empty},
       "level_normal",
       "1"},
      {"open, no stars yet",
       false,
       0,
       1,
       true,
       1,
       Color::White(),
       {empty, empty, empty},
       "level_normal",
       "2"},
      {"two stars", false, 2, 4, true, 1, Color::White(), {full, full, empty}, "level_won", "5"},
      {"stars of replays beyond the images",
       false,
       7,
       31,
       true,
       1,
       Color::White(),
       {full, full, full},
       "level_won",
       "32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelButtonController& level = MakeButton();
    level.Refresh(c.locked, c.stars, c.levelNumber);
    EXPECT_EQ(button->interactable, c.interactable);
    EXPECT_FLOAT_EQ(group->alpha, c.alpha);
    EXPECT_EQ(level.imageThumbnail->color, c.thumbnail);
    EXPECT_EQ(StarNames(level), c.starNames);
    EXPECT_EQ(Background(level), c.background);
    EXPECT_EQ(level.levelNumberText->text, c.number);
  }
}

TEST_F(LevelButtonTest, ATapStartsTheLevelOnceUntilTheNextRefresh) {
  LevelButtonController& level = MakeButton();
  int starts = 0;
  // The last argument is the zero-based level number. The callback is kept by the button, so a
  // later Refresh can open the level again without a new Setup.
  level.Setup(
      false, "pictures/word_grapes.png", 0, [&starts] { ++starts; }, 0);
  EXPECT_EQ(level.imageThumbnail->sprite.name, "pictures/word_grapes.png");

  button->Press();
  // The first press already made the button non-interactable, so a fast second tap cannot start
  // the level twice.
  button->Press();
  EXPECT_EQ(starts, 1) << "the first tap turns the button off";
  EXPECT_FALSE(button->interactable);

  level.Refresh(false, 3, 0);
  button->Press();
  EXPECT_EQ(starts, 2) << "the refresh after the stages opens it again";
}

TEST_F(LevelButtonTest, ALockedLevelCannotBeStartedAndUnlocksOnRefresh) {
  LevelButtonController& level = MakeButton();
  int starts = 0;
  level.Setup(
      true, "pictures/word_grapes.png", 0, [&starts] { ++starts; }, 3);
  // The callback is set even for a locked level; what stops it is the button being
  // non-interactable.
  button->Press();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(level.levelNumberText->text, "4") << "a locked level still shows its number";

  level.Refresh(false, 0, 3);
  EXPECT_EQ(level.imageThumbnail->color, Color::White()) << "no longer a silhouette";
  button->Press();
  EXPECT_EQ(starts, 1);
}

TEST_F(LevelButtonTest, TheCurrentLevelKeepsItsLookOverItsStars) {
  LevelButtonController& level = MakeButton();
  level.Refresh(false, 3, 0);
  // Has to come after Refresh, because each Refresh chooses the background anew from the stars.
  level.SetAsCurrentLevel();
  EXPECT_EQ(Background(level), "level_current");
  level.Refresh(false, 3, 0);
  EXPECT_EQ(Background(level), "level_won") << "until a refresh draws it as won again";
}

TEST_F(LevelButtonTest, ASecondSpriteDataIsIgnored) {
  // The fixture's constructor has already made one, and that first one stays in use. The star is
  // therefore drawn from its sprites and not as other_star.
  auto& second = world().CreateObject("More Sprites").AddComponent<UISpriteData>();
  second.fullStar.name = "other_star";
  LevelButtonController& level = MakeButton(1);
  level.Refresh(false, 1, 0);
  EXPECT_EQ(StarNames(level), std::vector<std::string>{"star_full"});
}

// --- Scrolling -------------------------------------------------------------------------------

// A 1000×400 view centred on the screen over content that starts at the view's left edge.
class ScrollMathsTest : public MapTest {
 protected:
  // A viewportWidth of 0 leaves the viewport unset, so the view itself is the visible area.
  // Otherwise a viewport of that width is centred in the view and the content hangs below it. Each
  // call points scroll and content at the new objects.
  engine::ScrollView& MakeScroll(float contentWidth, float viewportWidth = 0) {
    engine::RectTransform& view = Box("Map", {0, 0}, {1000, 400});
    view.object().AddComponent<engine::Image>();
    scroll = &view.object().AddComponent<engine::ScrollView>();
    scroll->vertical = false;
    engine::RectTransform* parent = &view;
    if (viewportWidth > 0) {
      parent = &Box("Viewport", {0, 0}, {viewportWidth, 400}, &view.transform());
      scroll->viewport = parent;
    }
    content = &Box("Content", {0, 0}, {contentWidth, 400}, &parent->transform(), {0, 0.5f});
    // With anchor and pivot both at the left, position 0 lines up the two left edges. A centred
    // pivot would push half of the content out to the left.
    content->pivot = {0, 0.5f};
    scroll->content = content;
    return *scroll;
  }

  // The x is the distance from the content's left edge to the item's centre. Call MakeScroll
  // first, since it sets content.
  engine::RectTransform& Item(float x) {
    return Box("Item", {x, 0}, {120, 120}, &content->transform(), {0, 0.5f});
  }

  engine::ScrollView* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(ScrollMathsTest, CentringAnItemClampsToTheEnds) {
  struct Case {
    const char* name;
    float viewportWidth;
    float itemX;
    // The distance scrolled divided by the hidden width, kept within 0 and 1. For x = 1000 that is
    // (1000 - 500) / (3000 - 1000) = 0.25. For x = 150 it would be -350 / 2000 and becomes 0; for
    // x = 2850 it would be 2350 / 2000 and becomes 1. With the 800 viewport it is (1500 - 400) /
    // (3000 - 800) = 0.5.
    float expected;
  } cases[] = {
      {"the first level cannot be centred", 0, 150, 0},
      {"a quarter in", 0, 1000, 0.25f},
      {"the middle", 0, 1500, 0.5f},
      {"the last level cannot be centred", 0, 2850, 1},
      {"inside a narrower viewport", 800, 1500, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ScrollView& map = MakeScroll(3000, c.viewportWidth);
    engine::RectTransform& item = Item(c.itemX);
    // From anywhere: the result does not depend on where the map was.
    for (float from : {0.0f, 0.7f, 1.0f}) {
      map.SetHorizontalNormalizedPosition(from);
      ScrollRectExtensions::ScrollToCenter(map, item, RectTransformAxis::Horizontal);
      EXPECT_NEAR(map.horizontalNormalizedPosition(), c.expected, 1e-4f) << "from " << from;
    }
    // The maps of earlier cases stay in the world, so each is switched off before the next is
    // built in the same place.
    map.object().SetActive(false);
  }
}

TEST_F(ScrollMathsTest, ContentThatFitsTheViewStaysAtTheStart) {
  // The hidden width is 600 - 1000 = -400 in the first case and exactly 0 in the second. Dividing
  // by it would give a wrong sign or an infinite or NaN position.
  for (float width : {600.0f, 1000.0f}) {
    SCOPED_TRACE(width);
    engine::ScrollView& map = MakeScroll(width);
    engine::RectTransform& item = Item(width - 60);
    EXPECT_EQ(
        ScrollRectExtensions::NormalizeScrollDistance(map, RectTransformAxis::Horizontal, -300), 0);
    ScrollRectExtensions::ScrollToCenter(map, item, RectTransformAxis::Horizontal);
    const float position = map.horizontalNormalizedPosition();
    EXPECT_FALSE(std::isnan(position));
    EXPECT_EQ(position, 0);
    map.object().SetActive(false);
  }
}

TEST_F(ScrollMathsTest, AScrollViewWithoutContentHasNothingToScroll) {
  engine::ScrollView& map = MakeScroll(3000);
  // With no content there is no width to compare, so any distance counts as no scrolling.
  map.content = nullptr;
  EXPECT_EQ(ScrollRectExtensions::NormalizeScrollDistance(map, RectTransformAxis::Horizontal, 500),
            0);
}

TEST_F(ScrollMathsTest, BoundsAreTakenInTheTargetsSpace) {
  MakeScroll(3000);
  engine::RectTransform& item = Item(1500);
  engine::RectTransform& view = *scroll->GetComponent<engine::RectTransform>();
  // Content x 0 is the view's left edge, -500 in the view's space.
  engine::Bounds bounds = ScrollRectExtensions::TransformBoundsTo(&item, view);
  // The item's centre is at 1500 in the content, and 1500 - 500 = 1000 in the view. That lies
  // outside the view, whose right edge is at 500: the bounds are not cut off at the view.
  EXPECT_NEAR(bounds.center.x, 1000, 1e-3f);
  EXPECT_NEAR(bounds.size().x, 120, 1e-3f);
  EXPECT_NEAR(bounds.size().y, 120, 1e-3f);

  item.transform().SetLocalScale({2, 2, 2});
  bounds = ScrollRectExtensions::TransformBoundsTo(&item, view);
  // The scale is included: the width becomes 240, so the item reaches 120 to either side of 1000.
  EXPECT_NEAR(bounds.min().x, 880, 1e-3f);
  EXPECT_NEAR(bounds.max().x, 1120, 1e-3f);

  // A null source gives default bounds and no error.
  EXPECT_EQ(ScrollRectExtensions::TransformBoundsTo(nullptr, view), engine::Bounds{});
}

TEST_F(ScrollMathsTest, CentringWorksVerticallyToo) {
  engine::RectTransform& view = Box("List", {0, 0}, {400, 400});
  auto& list = view.object().AddComponent<engine::ScrollView>();
  // Anchor and pivot are at the bottom here, so item positions are measured upwards from the
  // content's lower edge.
  content = &Box("Content", {0, 0}, {400, 1200}, &view.transform(), {0.5f, 0});
  content->pivot = {0.5f, 0};
  list.content = content;
  engine::RectTransform& item = Box("Item", {0, 600}, {100, 100}, &content->transform(), {0.5f, 0});
  list.SetVerticalNormalizedPosition(0);
  ScrollRectExtensions::ScrollToCenter(list, item, RectTransformAxis::Vertical);
  // The hidden height is 1200 - 400 = 800, and (600 - 200) / 800 = 0.5.
  EXPECT_NEAR(list.verticalNormalizedPosition(), 0.5f, 1e-4f);
}

// --- Stage bar -------------------------------------------------------------------------------

class StageBarTest : public MapTest {
 protected:
  // Creates the manager before the bar that listens to it. The four labels are added to the row in
  // play order, which is the order Row() reads at first. The skip button hangs on the overlay and
  // not in the row, where it would be taken for a fifth name.
  GameStageUIHolder& MakeBar() {
    manager = &world().CreateObject("Localization").AddComponent<LocalizationManager>();
    engine::RectTransform& overlay = Box("Overlay", {0, 0}, {1280, 720});
    row = &Box("Stages", {0, 300}, {900, 90}, &overlay.transform()).transform();
    auto& holder = overlay.object().AddComponent<GameStageUIHolder>();
    holder.playText = Label("Play", *row);
    holder.studyText = Label("Study", *row);
    holder.quizText = Label("Quiz", *row);
    holder.traceText = Label("Trace", *row);
    holder.skipButton = &Box("Skip", {500, 300}, {120, 120}, &overlay.transform()).object();
    return holder;
  }

  // Reads the texts in child order, so it shows both the translation and the order on screen. Each
  // child of the row must have a TextLabel.
  std::vector<std::string> Row() const {
    std::vector<std::string> texts;
    for (engine::Transform* child : row->children())
      texts.push_back(child->object().GetComponent<engine::TextLabel>()->text);
    return texts;
  }

  LocalizationManager* manager = nullptr;
  engine::Transform* row = nullptr;
};

TEST_F(StageBarTest, TheLanguageSetsTheNamesAndTheirOrder) {
  const std::vector<std::string> english{"Play", "Study", "Quiz", "Color"};
  const std::vector<std::string> arabic{"لون", "اختبر", "تعلم", "العب"};
  // Stored before the bar and its manager are created, so they start up with it as a saved choice.
  harness.store().SetString(LocalizationManager::PrefsKey, "AR");
  GameStageUIHolder& bar = MakeBar();
  harness.RunFrames(2);
  EXPECT_EQ(Row(), arabic) << "a saved language is applied a frame after enabling";
  EXPECT_EQ(bar.CurrentLocalizedLang, "AR");

  manager->Switch("EN");
  EXPECT_EQ(Row(), english);
  manager->Switch("AR");
  EXPECT_EQ(Row(), arabic) << "reads right to left";
  // Only the children of the row are reordered. playText still refers to the play label, now the
  // last child, so code that uses the fields does not depend on the language.
  EXPECT_EQ(bar.playText->text, "العب");
  manager->Switch("EN");
  EXPECT_EQ(Row(), english) << "switching back restores texts and order";

  manager->Switch("ar");
  EXPECT_EQ(Row(), english) << "codes are compared exactly here";
  // The code is kept as it was given, even though the texts fell back to English.
  EXPECT_EQ(bar.CurrentLocalizedLang, "ar");
}

TEST_F(StageBarTest, ADisabledBarMissesChanges) {
  GameStageUIHolder& bar = MakeBar();
  harness.RunFrames(2);
  // While disabled the bar does not hear the language event, so the switch that follows leaves its
  // old text in place.
  bar.SetEnabled(false);
  manager->Switch("AR");
  EXPECT_EQ(bar.playText->text, "Play");
  bar.SetEnabled(true);
  harness.RunFrames(2);
  EXPECT_EQ(bar.playText->text, "العب") << "the current language is read again when back";
  manager->Switch("EN");
  EXPECT_EQ(bar.playText->text, "Play") << "subscribed once, not twice";
}

TEST_F(StageBarTest, HighlightFollowsThePlayOrder) {
  GameStageUIHolder& bar = MakeBar();
  const Color y = Color::Yellow(), w = Color::White();
  // One bar goes through the steps in order, so each step also shows that the highlight before it
  // was cleared. The last step goes from trace back to play, as when a new level starts.
  struct Step {
    GameStagesUI stage;
    std::vector<Color> colours;  // play, study, quiz, trace
  } steps[] = {
      {GameStagesUI::play, {y, w, w, w}}, {GameStagesUI::study, {w, y, w, w}},
      {GameStagesUI::quiz, {w, w, y, w}}, {GameStagesUI::trace, {w, w, w, y}},
      {GameStagesUI::play, {y, w, w, w}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.stage));
    bar.ChangeHighligtedText(step.stage);
    EXPECT_EQ(bar.currentStage, step.stage);
    EXPECT_EQ((std::vector<Color>{bar.playText->color, bar.studyText->color, bar.quizText->color,
                                  bar.traceText->color}),
              step.colours);
  }
}

TEST_F(StageBarTest, ASecondBarIsNotUsed) {
  GameStageUIHolder& first = MakeBar();
  auto& second = world().CreateObject("Another").AddComponent<GameStageUIHolder>();
  // The error is logged as soon as the second component is added, and the static instance goes on
  // pointing at the first.
  EXPECT_TRUE(harness.log().ContainsError("GameStageUIHolder singelton error"));
  EXPECT_EQ(GameStageUIHolder::instance.get(), &first);
  EXPECT_NE(GameStageUIHolder::instance.get(), &second);
}

// The skip button needs the controller: a real one, on the real content, without its map.
class SkipButtonTest : public StageBarTest {
 protected:
  // Sets the current level by hand, because no level button was tapped. With completedBefore the
  // level is marked complete in the database, which is what the bar looks at. Destroy one
  // controller before making the next, since the bar works with a single shared instance.
  GameController& MakeController(bool completedBefore) {
    auto& controller = world().CreateObject("Controller").AddComponent<GameController>();
    controller.currentKeyCopticLevel = "level_01";
    if (completedBefore) controller.copticDatabase.MarkLevelCopmlete("level_01");
    return controller;
  }
};

TEST_F(SkipButtonTest, ShownOnlyForALevelCompletedBefore) {
  GameStageUIHolder& bar = MakeBar();
  bar.ChangeHighligtedText(GameStagesUI::play);
  EXPECT_FALSE(bar.skipButton->activeSelf()) << "no controller";

  GameController& firstTime = MakeController(false);
  for (GameStagesUI stage : {GameStagesUI::play, GameStagesUI::study}) {
    bar.ChangeHighligtedText(stage);
    EXPECT_FALSE(bar.skipButton->activeSelf());
  }
  // Makes room for the next controller to become the one the bar finds.
  world().Destroy(firstTime.object());

  MakeController(true);
  // Once the level has been completed, the button is offered in each of the four stages.
  for (GameStagesUI stage :
       {GameStagesUI::play, GameStagesUI::study, GameStagesUI::quiz, GameStagesUI::trace}) {
    SCOPED_TRACE(static_cast<int>(stage));
    bar.ChangeHighligtedText(stage);
    EXPECT_TRUE(bar.skipButton->activeSelf());
  }
}

TEST_F(SkipButtonTest, SkippingEndsTheStageAsCompleted) {
  GameStageUIHolder& bar = MakeBar();
  struct Case {
    // The bar and the controller have separate enums for the same four stages, so each case names
    // both. The bar's next stage after trace is play.
    GameStagesUI stage;
    GameController::StageType controllerStage;
    GameStagesUI next;
  } cases[] = {
      {GameStagesUI::play, GameController::StageType::MiniGame, GameStagesUI::study},
      {GameStagesUI::study, GameController::StageType::Study, GameStagesUI::quiz},
      {GameStagesUI::quiz, GameController::StageType::Quiz, GameStagesUI::trace},
      {GameStagesUI::trace, GameController::StageType::Trace, GameStagesUI::play},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stage));
    // The fake collects durations over all the cases; without this the second case would see 35
    // twice.
    vibration().Clear();
    GameController& controller = MakeController(true);
    controller.currentStage = c.controllerStage;
    // Stars from a mini-game played earlier in the level, so that the play case can show them
    // being set to 0.
    controller.currentMiniGameStars = 3;
    // The same bar serves all the cases, so its stage is set again together with the new
    // controller's.
    bar.ChangeHighligtedText(c.stage);
    bar.OnSkipButtonPressed();
    EXPECT_EQ(vibration().durations(), std::vector<int64_t>{35});
    EXPECT_TRUE(controller.currentStageCompleted);
    EXPECT_EQ(bar.currentStage, c.next) << "the bar moves on as after a played stage";
    if (c.stage == GameStagesUI::play) {
      EXPECT_EQ(controller.currentMiniGameStars, 0) << "a skipped mini-game brings no stars";
    }
    world().Destroy(controller.object());
  }
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Core
