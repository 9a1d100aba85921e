/*
 * Checks Callbacks, which calls handlers bound by name on components as well as plain listeners.
 * Recorder components write each call to the shared Journal, so the entries show which handlers
 * ran, in what order and with which argument. The Journal outlives single calls, so the tests
 * clear it before the part they check.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "Thrower.h"
#include "engine/core/Callbacks.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

class CallbacksTest : public RecorderWorldTest {
 protected:
  // Registered before a test body runs, so that Thrower's handler can be found by its name.
  CallbacksTest() { Thrower::Register(); }
};

TEST_F(CallbacksTest, BindingsAndListenersRunInOrderAndSkipTargetsThatAreGone) {
  Recorder& first = world.CreateObject("first").AddComponent<Recorder>();
  Recorder& second = world.CreateObject("second").AddComponent<Recorder>();
  Journal::Clear();
  Callbacks<> clicked;
  EXPECT_TRUE(clicked.Bind(first, "Ping"));
  EXPECT_TRUE(clicked.Bind(second, "Say", std::string("hi")));
  int heard = 0;
  clicked.AddListener([&] { ++heard; });

  clicked.Invoke();
  EXPECT_EQ(Journal::entries(), (std::vector<std::string>{"first:Ping", "second:Say hi"}));
  EXPECT_EQ(heard, 1);

  world.Destroy(first.object());
  Journal::Clear();
  // No frame has run since Destroy, so the target is skipped from that moment on, and the binding
  // after it still runs.
  clicked.Invoke();
  EXPECT_EQ(Journal::entries(), (std::vector<std::string>{"second:Say hi"}));
}

TEST_F(CallbacksTest, EventArgumentReachesHandlersWithoutABoundOne) {
  Recorder& recorder = world.CreateObject("r").AddComponent<Recorder>();
  Journal::Clear();
  Callbacks<std::string> changed;
  // Bound without an argument of its own, so Say receives the one given to Invoke.
  changed.Bind(recorder, "Say");
  changed.Invoke("typed");
  EXPECT_EQ(Journal::entries(), (std::vector<std::string>{"r:Say typed"}));
}

TEST_F(CallbacksTest, UnknownHandlerWrongArgumentAndThrowingHandlerAreLoggedNotFatal) {
  Recorder& recorder = world.CreateObject("r").AddComponent<Recorder>();
  Thrower& thrower = world.CreateObject("t").AddComponent<Thrower>();
  thrower.from = Thrower::From::Handler;
  Callbacks<> clicked;
  EXPECT_FALSE(clicked.Bind(recorder, "Dance"));
  EXPECT_TRUE(harness.log().ContainsError("No handler Recorder.Dance"));
  // An unknown name is refused by Bind, but a wrong argument type shows only at Invoke. Ping is
  // bound last so that its entry proves the two failures before it did not end the round.
  clicked.Bind(recorder, "Say", 12);
  clicked.Bind(thrower, "Fail");
  clicked.Bind(recorder, "Ping");
  Journal::Clear();
  clicked.Invoke();
  EXPECT_TRUE(harness.log().ContainsError("Recorder.Say was bound with an argument of the wrong"));
  EXPECT_TRUE(harness.log().ContainsError("Thrower.Fail threw: boom"));
  EXPECT_EQ(Journal::entries(), (std::vector<std::string>{"r:Ping"}));
}

}  // namespace
}  // namespace engine::test
