/*
 * Drives the canvas fade and the button press animation through a test world, advancing time in
 * small steps and checking alpha, scale and input state between them. The fixture supplies a
 * canvas and image boxes on it; the fade tests watch the CanvasGroup that Panel stores in group,
 * and the press tests count finished presses in actions. Times are chosen to fall clearly before
 * or after a phase boundary, so changing a duration or delay means rechecking the RunFor values.
 * The last test loads a scene instead, to cover how an easing name is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/effects/ButtonClickTween.h"
#include "game/effects/CanvasGroubAlphaAnim.h"
#include "game/effects/EffectsComponents.h"

namespace {

using com::Orblin::Verdanta::Core::ButtonClickTween;

class UiAnimationTest : public ::testing::Test {
 protected:
  UiAnimationTest() {
    engine::UiSystem::Install(world());
    canvas = &world().CreateObject("Canvas").AddComponent<engine::Canvas>();
  }

  // The press tests tap at {640, 360}, so the box has to lie under that point.
  engine::Object& Box(const char* name) {
    engine::Object& object = world().CreateObject(name, &canvas->transform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {200, 100};
    object.AddComponent<engine::Image>();
    return object;
  }

  // The fade is added inactive so its settings are in place before it first runs.
  CanvasGroubAlphaAnim& Panel(float delay) {
    engine::Object& panel = Box("Panel");
    panel.SetActive(false);
    // Each call points group at the newest panel, so a test that makes several must finish with
    // one before building the next.
    group = &panel.AddComponent<engine::CanvasGroup>();
    auto& fade = panel.AddComponent<CanvasGroubAlphaAnim>();
    fade.delayWait = delay;
    panel.SetActive(true);
    return fade;
  }

  engine::World& world() { return harness.world(); }
  engine::UiEventSystem& events() { return world().Service<engine::UiEventSystem>(); }

  engine::testing::World harness;
  // Both pointers refer to components that live in the harness's world; the fixture does not own
  // them.
  engine::Canvas* canvas = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(UiAnimationTest, FadeInWaitsGameTimeThenBlends) {
  CanvasGroubAlphaAnim& fade = Panel(1);
  EXPECT_EQ(fade.ReturnCanvasGroup(), group) << "found on its own object";
  // With a delay of 1 second, 0.95 is just short of the blend, 1.25 is partway through it, and
  // 1.65 is past its end.
  harness.RunFor(0.95);
  EXPECT_FLOAT_EQ(group->alpha, 0) << "still in the delay";
  harness.RunFor(0.3);
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 0.8f);
  harness.RunFor(0.4);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(UiAnimationTest, TheBlendRunsWhileTheGameIsPaused) {
  Panel(0);
  // A time scale of zero stops game time, so the blend can finish only if it runs on unscaled
  // time. The delay is zero to leave the blend alone under test.
  world().clock().SetTimeScale(0);
  harness.RunFor(0.7);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(UiAnimationTest, FadeOutEndsTransparentAndHidesOnlyWhenAsked) {
  for (bool disappear : {true, false}) {
    SCOPED_TRACE(disappear ? "disappear" : "stay");
    CanvasGroubAlphaAnim& fade = Panel(0);
    harness.RunFor(0.7);
    ASSERT_FLOAT_EQ(group->alpha, 1);
    fade.FadeOut(disappear);
    harness.RunFor(0.7);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(fade.object().activeSelf(), !disappear);
  }
}

TEST_F(UiAnimationTest, AZeroLengthFadeJumpsToItsEnd) {
  engine::Object& panel = Box("Panel");
  panel.SetActive(false);
  group = &panel.AddComponent<engine::CanvasGroup>();
  // The length is set while the panel is inactive; activating it first would start the fade with
  // the default length.
  panel.AddComponent<CanvasGroubAlphaAnim>().timeAll = 0;
  panel.SetActive(true);
  // Two frames are enough because there is no blend to wait for.
  harness.RunFrames(2);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

class ButtonClickTweenTest : public UiAnimationTest {
 protected:
  ButtonClickTween& PressButton(bool blockUI) {
    engine::Object& object = Box("Play");
    object.AddComponent<engine::Button>();
    auto& press = object.AddComponent<ButtonClickTween>();
    press.duration = 0.3f;
    press.blockUI = blockUI;
    press.target = {0.5f, 0.5f, 0.5f};
    // The listener captures the fixture, so presses of every button made in one test add to the
    // same counter.
    press.onClick.AddListener([this] { ++actions; });
    return press;
  }

  int actions = 0;
};

TEST_F(ButtonClickTweenTest, TheActionWaitsForTheAnimation) {
  ButtonClickTween& press = PressButton(true);
  harness.RunFrames(1);
  harness.Tap({640, 360});
  // The duration is 0.3 seconds: 0.12 is inside the press, 0.27 is still short of its end, and
  // 0.37 is past it. The action and the return of input are both expected only at the last of
  // these.
  harness.RunFor(0.12);
  EXPECT_FALSE(events().enabled()) << "input is blocked during the press";
  EXPECT_LT(press.transform().localScale().x, 1);
  harness.RunFor(0.15);
  EXPECT_EQ(actions, 0) << "the animation has not ended";
  harness.RunFor(0.1);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(events().enabled());
  EXPECT_FLOAT_EQ(press.transform().localScale().x, 1) << "back to its rest scale";
}

TEST_F(ButtonClickTweenTest, TapsDuringThePressCountOnlyWhenInputIsLeftOn) {
  struct Case {
    bool blockUI;
    // The second tap comes 0.1 seconds into the press. With input blocked it is lost, leaving 1
    // action; with input left on, both taps lead to an action.
    int actions;
  } cases[] = {{true, 1}, {false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockUI);
    actions = 0;
    ButtonClickTween& press = PressButton(c.blockUI);
    harness.RunFrames(1);
    harness.Tap({640, 360});
    harness.RunFor(0.1);
    harness.Tap({640, 360});
    harness.RunFor(1);
    EXPECT_EQ(actions, c.actions);
    EXPECT_TRUE(events().enabled());
    // The old button would otherwise remain at the same spot and could take the next round's taps.
    // The extra frame lets the destruction take effect.
    world().Destroy(press.object());
    harness.RunFrames(1);
  }
}

TEST_F(ButtonClickTweenTest, DestroyedMidPressGivesInputBack) {
  ButtonClickTween& press = PressButton(true);
  harness.RunFrames(1);
  harness.Tap({640, 360});
  harness.RunFor(0.1);
  ASSERT_FALSE(events().enabled());
  // Input is switched off for the whole world, so a button that vanishes while blocking must
  // switch it on again. The 0.5 seconds outlast the rest of the press, which shows that the action
  // never fires late.
  world().Destroy(press.object());
  harness.RunFor(0.5);
  EXPECT_TRUE(events().enabled());
  EXPECT_EQ(actions, 0);
}

TEST(ButtonClickTweenSceneTest, TheEasingIsAuthoredByNameAndAWrongNameIsReported) {
  // The component types have to be registered before the scene that names them is loaded.
  RegisterEffectsComponents();
  engine::testing::World harness{{.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game/effects"}}};
  ASSERT_TRUE(harness.LoadScene("EasedPress"));
  auto easing = [&](const char* path) {
    return harness.world().Find(path)->GetComponent<ButtonClickTween>()->easing;
  };
  EXPECT_EQ(easing("Canvas/Bouncy"), engine::Ease::OutBack);
  // A wrong name does not fail the load: the field keeps its default, and the error gives the
  // object's path, the field and the unknown name.
  EXPECT_EQ(easing("Canvas/Misspelt"), engine::Ease::OutQuad) << "keeps its default";
  EXPECT_TRUE(harness.log().ContainsError("Canvas/Misspelt: ButtonClickTween.easing"));
  EXPECT_TRUE(harness.log().ContainsError("unknown easing 'Springy'"));
}

}  // namespace
