/*
 * Feeds hand-built SDL events through SdlInput into Input and checks the pointers, touches and
 * keys that come out. An event goes to Handle together with a ScreenMapping, and Input::BeginFrame
 * then makes the frame's state readable. The mapping turns window points, with y growing
 * downwards, into a 1280×720 space with y growing upwards, and a table tests it on its own first.
 * The translator and the input live through all frames of one test, since finger ids and held keys
 * carry over from frame to frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace engine::test {
namespace {

struct MappingCase {
  const char* name;
  Vec2 window;
  Vec2 windowPoint;
  Vec2 screen;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const MappingCase& c, std::ostream* out) {
  *out << c.name;
}

class ScreenMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ScreenMappingTest, MapsWindowPointsIntoTheLetterboxedReferenceSpace) {
  // The picture keeps its shape and is centred, so one scale serves both axes. For DoubleSize the
  // scale is 2: (640, 360) becomes 320 across and 180 down, and measured from the bottom that is
  // 720 - 180 = 540.
  const ScreenMapping mapping = ScreenMapping::Letterbox(GetParam().window, {1280, 720});
  const Vec2 screen = mapping.ToScreen(GetParam().windowPoint);
  EXPECT_NEAR(screen.x, GetParam().screen.x, 1e-3f);
  EXPECT_NEAR(screen.y, GetParam().screen.y, 1e-3f);
}

// The expected points follow from scale and bars. An 800×600 window scales by 0.625, which leaves
// a picture 450 high with bars of 75, and its centre still maps to (640, 360). Points on a bar are
// not clamped: x = 80 lies 80 units left of the picture and gives -80. The lambda turns the case
// name into the test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenMappingTest,
    ::testing::Values(MappingCase{"SameSizeTopLeft", {1280, 720}, {0, 0}, {0, 720}},
                      MappingCase{"SameSizeBottomRight", {1280, 720}, {1280, 720}, {1280, 0}},
                      MappingCase{"DoubleSize", {2560, 1440}, {640, 360}, {320, 540}},
                      // Wider window: bars of 160 left and right.
                      MappingCase{"PillarboxCorner", {1600, 720}, {160, 720}, {0, 0}},
                      MappingCase{"PillarboxOtherCorner", {1600, 720}, {1440, 0}, {1280, 720}},
                      // Taller window: bars of 140 at the top and bottom.
                      MappingCase{"LetterboxBottomLeft", {1280, 1000}, {0, 860}, {0, 0}},
                      MappingCase{"LetterboxTopRight", {1280, 1000}, {1280, 140}, {1280, 720}},
                      MappingCase{"HalfSizeWithBars", {800, 600}, {400, 300}, {640, 360}},
                      MappingCase{"OnTheBarIsOffScreen", {1600, 720}, {80, 360}, {-80, 360}}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions are in window units. SDL sets `which` to SDL_TOUCH_MOUSEID on mouse events it makes
// from touches; the default 0 stands for a real mouse.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  event.button.which = which;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  event.motion.which = which;
  return event;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window units. The
// default touch id is just one device; a test passes another when the device matters.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// A nonzero repeat marks a key-down that comes from holding the key.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

class SdlInputTest : public ::testing::Test {
 protected:
  // Feeds the events and runs the input's frame.
  void Frame(std::initializer_list<SDL_Event> events) {
    // Events go in before BeginFrame, so their effects can be read as soon as Frame returns.
    for (const SDL_Event& event : events) translator.Handle(event, input, mapping);
    input.BeginFrame();
  }

  SdlInput translator;
  Input input;
  // A 1600×720 window: 160 window units of bar on the left.
  ScreenMapping mapping = ScreenMapping::Letterbox({1600, 720}, {1280, 720});
};

TEST_F(SdlInputTest, TheLeftButtonIsPointerZeroInReferencePixels) {
  // The bar takes 160 off x and the y axis flips: (200 - 160, 720 - 700) is (40, 20). Moving with
  // no button down moves the pointer but makes no touch.
  Frame({MouseMotion(200, 700)});
  EXPECT_EQ(input.pointerPosition(), Vec2(40, 20));
  EXPECT_FALSE(input.pointerHeld());

  Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 260, 620)});
  EXPECT_TRUE(input.pointerDown());
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).id, 0);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(100, 100));

  // (360, 520) maps to (200, 200), which is 100 further on both axes than the press at (100, 100).
  Frame({MouseMotion(360, 520)});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(100, 100));

  Frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 360, 520)});
  EXPECT_TRUE(input.pointerUp());
  EXPECT_EQ(input.pointerPosition(), Vec2(200, 200));
}

TEST_F(SdlInputTest, OtherButtonsAndMouseEventsMadeUpFromTouchesAreIgnored) {
  // Three events that must leave no trace: a right click, and a press and a motion carrying the
  // touch mouse id. The position staying at (0, 0) shows that the made-up motion was dropped too.
  Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 260, 620),
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 260, 620, SDL_TOUCH_MOUSEID),
         MouseMotion(300, 300, SDL_TOUCH_MOUSEID)});
  EXPECT_FALSE(input.pointerDown());
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.pointerPosition(), Vec2(0, 0));
}

TEST_F(SdlInputTest, OneFingerCountsOnceEvenWithTheMouseEventsSdlMakesFromIt) {
  // What SDL sends for one tap on a touch screen: the finger, and a mouse copy of it.
  Frame({Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f),
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 800, 360, SDL_TOUCH_MOUSEID)});
  // Half of 1600×720 is (800, 360) in the window, which maps to (640, 360), the same spot as the
  // mouse copy. The finger gets id 1 because id 0 belongs to the mouse.
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).id, 1);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(640, 360));
  EXPECT_TRUE(input.pointerDown());

  Frame({Finger(SDL_FINGERUP, 55, 0.5f, 0.5f),
         MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 800, 360, SDL_TOUCH_MOUSEID)});
  EXPECT_TRUE(input.pointerUp());
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, FingersGetSmallStablePointerIdsThatAreReusedWhenFree) {
  Frame({Finger(SDL_FINGERDOWN, 1001, 0.1f, 0.5f), Finger(SDL_FINGERDOWN, 1002, 0.9f, 0.5f)});
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).id, 1);
  EXPECT_EQ(input.GetTouch(1).id, 2);

  // 0.5 of the window's width is the middle of the picture.
  Frame({Finger(SDL_FINGERMOTION, 1002, 0.5f, 0.25f), Finger(SDL_FINGERUP, 1001, 0.1f, 0.5f)});
  // A quarter of the way down the window is 180, so y is 720 - 180 = 540.
  EXPECT_EQ(input.GetTouch(1).position, Vec2(640, 540));
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
  // An ended touch stays in the list for the frame in which it ends, so its index and id can still
  // be read.
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

  // Same finger id on another touch device is another finger; the freed id 1 comes back.
  Frame({Finger(SDL_FINGERDOWN, 1002, 0.5f, 0.5f, 8)});
  // The first finger 1002 is still down on device 7 and keeps id 2. The new touch comes after it
  // in the list despite its smaller id, so an index must not be taken for an id.
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(1).id, 1);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, UnknownFingersAndTouchesMadeUpFromTheMouseAreIgnored) {
  // Motion and up arrive for a finger that never went down, so there is no pointer id to find for
  // them. The last event is a finger that SDL made from the mouse; counting it would double a
  // mouse press.
  Frame({Finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f), Finger(SDL_FINGERUP, 9, 0.5f, 0.5f),
         Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.pointerDown());
}

TEST_F(SdlInputTest, KeysAreSdlKeycodesAndRepeatsAreNotNewPresses) {
  Frame({Key(SDL_KEYDOWN, SDLK_SPACE)});
  EXPECT_TRUE(input.KeyDown(SDLK_SPACE));
  // A repeat leaves the key held but must not report it as down again, or holding a key would act
  // like pressing it over and over.
  Frame({Key(SDL_KEYDOWN, SDLK_SPACE, 1)});
  EXPECT_FALSE(input.KeyDown(SDLK_SPACE));
  EXPECT_TRUE(input.KeyHeld(SDLK_SPACE));
  Frame({Key(SDL_KEYUP, SDLK_SPACE)});
  EXPECT_TRUE(input.KeyUp(SDLK_SPACE));
  EXPECT_FALSE(input.KeyHeld(SDLK_SPACE));
}

TEST_F(SdlInputTest, TellsInputEventsFromOthers) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(translator.Handle(quit, input, mapping));
  EXPECT_TRUE(translator.Handle(MouseMotion(1, 1), input, mapping));
  // The result tells whether the event is of an input kind, not whether it had an effect: the
  // made-up motion is ignored and still returns true.
  EXPECT_TRUE(translator.Handle(MouseMotion(1, 1, SDL_TOUCH_MOUSEID), input, mapping));
}

}  // namespace
}  // namespace engine::test
