/*
 * Checks the order, removal rules and error handling of Event dispatch. Handlers come in three
 * kinds: member functions with an object, free functions, and callables stored under a key
 * address. Nearly all of them append to the shared calls list, which the fixture empties before
 * each test. Several tests change the event from inside a handler, showing that a dispatch works
 * with the handlers present when it began.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/events/Event.h"

namespace engine {
namespace {

// Every handler appends its label, so a test reads the dispatch order from one list.
std::vector<std::string> calls;

void FreeA(int value) {
  calls.push_back("freeA" + std::to_string(value));
}
void FreeB(int value) {
  calls.push_back("freeB" + std::to_string(value));
}

// The label tells objects apart, and the two methods tell handlers on the same object apart.
struct Listener {
  std::string label;
  void OnEvent(int value) { calls.push_back(label + std::to_string(value)); }
  void OnOther(int value) { calls.push_back(label + "-other" + std::to_string(value)); }
};

class EventTest : public ::testing::Test {
 protected:
  // The list is a global shared by the tests, so leftovers from an earlier one would break the
  // comparisons.
  void SetUp() override { calls.clear(); }
};

TEST_F(EventTest, InvokesEveryKindOfHandlerInTheOrderAdded) {
  Event<int> event;
  Listener first{"first"};
  int key = 0;
  event.Add(&first, &Listener::OnEvent);
  event.Add(&FreeA);
  // A lambda cannot be compared with another, so the address of key serves as the identity to
  // remove it by; the value of key is not used.
  event.Add(&key, [](int value) { calls.push_back("keyed" + std::to_string(value)); });
  event.Add(&first, &Listener::OnOther);

  event.Invoke(7);

  EXPECT_EQ(calls, (std::vector<std::string>{"first7", "freeA7", "keyed7", "first-other7"}));
  EXPECT_TRUE(event.HasHandlers());
  EXPECT_EQ(event.HandlerCount(), 4);
}

TEST_F(EventTest, InvokeWithoutHandlersDoesNothing) {
  Event<int> event;
  EXPECT_FALSE(event.HasHandlers());
  EXPECT_EQ(event.HandlerCount(), 0);
  event.Invoke(1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventTest, DuplicatesAreCalledOncePerAdd) {
  // Adding does not merge duplicates: two handlers added twice give four calls, in the order they
  // were added.
  Event<int> event;
  Listener listener{"l"};
  event.Add(&FreeA);
  event.Add(&listener, &Listener::OnEvent);
  event.Add(&FreeA);
  event.Add(&listener, &Listener::OnEvent);

  event.Invoke(1);

  EXPECT_EQ(calls, (std::vector<std::string>{"freeA1", "l1", "freeA1", "l1"}));
}

TEST_F(EventTest, RemoveTakesAwayOnlyTheMostRecentOccurrence) {
  Event<int> event;
  Listener listener{"l"};
  event.Add(&listener, &Listener::OnEvent);
  event.Add(&FreeA);
  event.Add(&listener, &Listener::OnEvent);
  event.Add(&FreeB);
  event.Add(&FreeA);
  event.Add(&FreeB);

  // Removal searches from the end. From l, A, l, B, A, B it drops the second l and then the second
  // A, leaving l, A, B, B.
  event.Remove(&listener, &Listener::OnEvent);
  event.Remove(&FreeA);
  event.Invoke(2);

  EXPECT_EQ(calls, (std::vector<std::string>{"l2", "freeA2", "freeB2", "freeB2"}));
}

TEST_F(EventTest, RemoveOfAKeyTakesTheMostRecentCallableUnderIt) {
  Event<int> event;
  int key = 0;
  event.Add(&key, [](int) { calls.push_back("older"); });
  event.Add(&FreeA);
  event.Add(&key, [](int) { calls.push_back("newer"); });

  // Both callables share one key, and a single Remove takes just the newer one; the older needs a
  // second call.
  event.Remove(&key);
  event.Invoke(3);

  EXPECT_EQ(calls, (std::vector<std::string>{"older", "freeA3"}));
}

TEST_F(EventTest, RemoveOfAbsentHandlerChangesNothing) {
  Event<int> event;
  Listener added{"added"};
  Listener other{"other"};
  event.Add(&added, &Listener::OnEvent);
  event.Add(&FreeA);

  // Each misses on one part of the identity: object, method, function, key, or the kind of
  // handler (an object used as a key, a key used for a member function).
  event.Remove(&other, &Listener::OnEvent);
  // Right object, wrong method.
  event.Remove(&added, &Listener::OnOther);
  event.Remove(&FreeB);
  // This address was added with a member function, so it does not count as a key.
  event.Remove(&added);
  // The cast gives the null a pointer type that selects removal by key.
  event.Remove(static_cast<const void*>(nullptr));
  event.Invoke(4);

  EXPECT_EQ(event.HandlerCount(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"added4", "freeA4"}));
}

TEST_F(EventTest, KeyedHandlerIsNotRemovedAsAMemberFunctionOfTheSameObject) {
  Event<int> event;
  Listener listener{"l"};
  event.Add(&listener, [](int) { calls.push_back("keyed"); });
  event.Add(&listener, &Listener::OnEvent);

  // Removes the keyed lambda although the member function was added later with the same address:
  // the kind of handler is part of its identity.
  event.Remove(&listener);
  event.Invoke(5);

  EXPECT_EQ(calls, (std::vector<std::string>{"l5"}));
}

TEST_F(EventTest, SameMethodOnTwoObjectsIsTwoHandlers) {
  Event<int> event;
  Listener first{"first"};
  Listener second{"second"};
  event.Add(&first, &Listener::OnEvent);
  event.Add(&second, &Listener::OnEvent);

  event.Remove(&first, &Listener::OnEvent);
  event.Invoke(6);

  EXPECT_EQ(calls, (std::vector<std::string>{"second6"}));
}

TEST_F(EventTest, HandlersAddedDuringDispatchWaitForTheNextOne) {
  Event<int> event;
  int key = 0;
  event.Add(&key, [&](int value) {
    calls.push_back("adder" + std::to_string(value));
    // Each dispatch adds another FreeA. The first leaves two handlers and the second three, but
    // the second calls only the one FreeA that was there when it started.
    event.Add(&FreeA);
  });

  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder1"}));

  calls.clear();
  event.Invoke(2);
  // The copy added by this dispatch is not called yet.
  EXPECT_EQ(calls, (std::vector<std::string>{"adder2", "freeA2"}));
  EXPECT_EQ(event.HandlerCount(), 3);
}

TEST_F(EventTest, HandlersRemovedDuringDispatchStillRunInIt) {
  Event<int> event;
  int key = 0;
  event.Add(&key, [&](int) {
    calls.push_back("remover");
    // In the second dispatch FreeA is already gone, so this call finds nothing and has no effect.
    event.Remove(&FreeA);
  });
  event.Add(&FreeA);

  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"remover", "freeA1"}));

  calls.clear();
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
}

TEST_F(EventTest, HandlerMayRemoveItselfAndClearTheEvent) {
  Event<int> event;
  int selfKey = 0;
  int clearKey = 0;
  event.Add(&selfKey, [&](int) {
    calls.push_back("self");
    // The lambda removes itself while it is running, so the event has to keep the callable alive
    // until it returns.
    event.Remove(&selfKey);
  });
  event.Add(&clearKey, [&](int) {
    calls.push_back("clear");
    // Clearing empties the event for later dispatches, yet FreeA still runs in the current one.
    event.Clear();
  });
  event.Add(&FreeA);

  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "clear", "freeA1"}));
  EXPECT_FALSE(event.HasHandlers());

  calls.clear();
  event.Invoke(2);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventTest, ThrowingHandlerIsLoggedWithTheEventNameAndOthersStillRun) {
  // Must exist before Invoke, so that the errors logged during dispatch land in it.
  LogCapture log;
  Event<int> event("GameController.OnGamePause");
  int throwsStd = 0;
  int throwsOther = 0;
  event.Add(&throwsStd, [](int) { throw std::runtime_error("boom"); });
  event.Add(&FreeA);
  // An int is not derived from std::exception and carries no message, so this covers the catch for
  // other types.
  event.Add(&throwsOther, [](int) { throw 42; });
  event.Add(&FreeB);

  event.Invoke(1);

  EXPECT_EQ(calls, (std::vector<std::string>{"freeA1", "freeB1"}));
  ASSERT_EQ(log.entries().size(), 2u);
  EXPECT_TRUE(log.ContainsError("GameController.OnGamePause"));
  EXPECT_TRUE(log.ContainsError("boom"));
  // Both failures carry the event's name, including the one without a message of its own.
  EXPECT_EQ(log.Count("GameController.OnGamePause"), 2);
}

TEST_F(EventTest, HandlersMayTakeArgumentsByConstReference) {
  Event<std::string, bool> event;
  struct Language {
    std::string seen;
    // The event's argument type is std::string by value, while the handler takes a const
    // reference; Add has to accept the difference.
    void OnChanged(const std::string& code, bool saved) { seen = code + (saved ? "!" : "?"); }
  } language;
  event.Add(&language, &Language::OnChanged);

  event.Invoke("AR", true);

  EXPECT_EQ(language.seen, "AR!");
}

TEST_F(EventTest, EventWithoutArgumentsCallsItsHandlers) {
  Event<> event;
  struct Player {
    int deaths = 0;
    void OnDie() { ++deaths; }
  } player;
  event.Add(&player, &Player::OnDie);
  // The same address acts as the object of a member function and as a key, and both handlers are
  // called.
  event.Add(&player, [] { calls.push_back("keyed"); });

  event.Invoke();

  EXPECT_EQ(player.deaths, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"keyed"}));
}

}  // namespace
}  // namespace engine
