/*
 * Exercises the event dispatcher through both of its interfaces: numeric ids with handles that are
 * unbound by hand, and typed events whose bindings are tied to an owner. Each test builds its own
 * dispatchers, and the handlers write into locals captured by reference, so the counts after a
 * fire show which handlers ran. Console output is captured where a misuse should leave a line, or
 * should leave none.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/core/event/EventSystem.h"
#include "support/Console.h"

namespace client {
namespace {

TEST(EventSystemTest, FreedLastSlotIsReusedAndTheStaleHandleNeverClearsTheNewBinding) {
  EventSystem events;
  int third = 0, fresh = 0;
  events.Bind(7, [](const EventArgs&) {});
  events.Bind(7, [](const EventArgs&) {});
  // This is the third binding of event 7, so its bind_id is 3. Once it is freed, the next bind
  // gets 3 again, and the old and new handles then carry the same two numbers.
  auto old = events.Bind(7, [&](const EventArgs&) { ++third; });
  ASSERT_TRUE(old);
  EXPECT_EQ(old->bind_id, 3);
  events.UnBind(old);
  auto replacement = events.Bind(7, [&](const EventArgs&) { ++fresh; });
  ASSERT_TRUE(replacement);
  EXPECT_EQ(replacement->bind_id, 3);
  events.UnBind(old);  // stale: its binding is gone
  events.Fire(7);
  EXPECT_EQ(third, 0);
  EXPECT_EQ(fresh, 1);
  EXPECT_EQ(events.bindingCount(7), 3);
}

TEST(EventSystemTest, RecordsThatOnlyLookLikeHandlesAreIgnoredSilently) {
  console::Capture capture;
  EventSystem events, other;
  int calls = 0;
  auto handle = events.Bind(5, [&](const EventArgs&) { ++calls; });
  // The record has the same event id and bind_id as the real handle, so matching numbers alone
  // must not be enough to unbind.
  events.UnBind(EventHandle(5, handle->bind_id));  // hand-made record
  other.UnBind(handle);                            // a handle of another dispatcher
  events.Fire(5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(capture.lines().empty());
}

TEST(EventSystemTest, MissingIdsAreReportedOnTheConsole) {
  console::Capture capture;
  EventSystem events;
  EXPECT_FALSE(events.Bind(std::nullopt, [](const EventArgs&) {}));
  events.UnBind(std::nullopt);
  events.UnBind(EventHandle(std::nullopt, 1));
  events.Fire(std::nullopt);
  EXPECT_EQ(capture.lines(),
            (std::vector<std::string>{"Try to bind to a nil event_id", "Try to unbind a nil event_id",
                                      "Try to unbind a nil event_id",
                                      "Try to call EventSystem:Fire() with a nil event_id"}));
}

TEST(EventSystemTest, FireDeliversTypedValuesAtOnce) {
  EventSystem events;
  int location = 0;
  std::string account;
  events.Bind(100, [&](const EventArgs& args) {
    location = args.get<int>(0);
    account = args.get<std::string>(1);
    // The 2 was passed as an int, and holding an int does not count as holding a double.
    EXPECT_FALSE(args.holds<double>(0));
  });
  events.FireWith(100, 2, std::string("acc"));
  EXPECT_EQ(location, 2);
  EXPECT_EQ(account, "acc");
}

TEST(EventSystemTest, UnboundDuringFireIsSkippedAndBoundDuringFireWaits) {
  EventSystem events;
  int victimCalls = 0, lateCalls = 0;
  std::optional<EventHandle> victim;
  bool bound = false;
  events.Bind(1, [&](const EventArgs&) {
    // During the first fire this removes a handler that is still waiting for its turn. On the
    // second fire the handle is already stale and the call changes nothing.
    events.UnBind(victim);
    // Without this guard the second fire would bind another late handler as well.
    if (!bound) {
      events.Bind(1, [&](const EventArgs&) { ++lateCalls; });
      bound = true;
    }
  });
  victim = events.Bind(1, [&](const EventArgs&) { ++victimCalls; });
  events.Fire(1);
  EXPECT_EQ(victimCalls, 0);
  EXPECT_EQ(lateCalls, 0);
  events.Fire(1);
  EXPECT_EQ(lateCalls, 1);
}

TEST(EventSystemTest, FiringAnIdWithoutHandlersOrOfAnotherDispatcherDoesNothing) {
  EventSystem events, other;
  int calls = 0;
  other.Bind(9, [&](const EventArgs&) { ++calls; });
  events.Fire(9);
  events.Fire(10);
  EXPECT_EQ(calls, 0);
}

TEST(EventSystemTest, AValueReadAsTheWrongTypeIsALineAndADefaultNeverUndefined) {
  EventArgs args = EventArgs::of(7);
  // In a debug build the block runs in a child process that must die with a matching message. With
  // NDEBUG it simply runs here, so the inner expectations on the defaults and the two console
  // lines apply.
  EXPECT_DEBUG_DEATH(
      {
        console::Capture console;
        EXPECT_EQ(args.get<std::string>(0), "");
        EXPECT_EQ(args.get<int>(3), 0);
        EXPECT_EQ(console.count("read as the wrong type"), 2);
      },
      "wrong type");
}

struct TowerPayload {
  int tower = 0;
  bool clean = false;
};
constexpr Event<TowerPayload> kTowerEvent{1201};
constexpr Event<> kPlainEvent{101};

TEST(EventSystemTest, TypedEventsCarryTheirPayloadAndBindingsEndWithTheirOwner) {
  EventSystem events;
  int seen = 0;
  int plain = 0;
  {
    // The owner collects both bindings and ends them when it is destroyed at the closing brace,
    // which is why the counts below drop to 0 without any unbind call.
    EventBindings owner;
    owner += events.bind(kTowerEvent, [&](const TowerPayload& payload) { seen = payload.tower; });
    owner += events.bind(kPlainEvent, [&] { ++plain; });
    events.fire(kTowerEvent, TowerPayload{7, true});
    events.fire(kPlainEvent);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(events.bindingCount(1201), 1);
  }
  EXPECT_EQ(events.bindingCount(1201), 0);
  EXPECT_EQ(events.bindingCount(101), 0);
  events.fire(kTowerEvent, TowerPayload{9, false});
  EXPECT_EQ(seen, 7);
}

TEST(EventSystemTest, ABindingThatOutlivesItsEventSystemDoesNothing) {
  // Declared outside the block so that it outlives the dispatcher. Afterwards it must report
  // itself unbound, and reset must still be callable.
  EventBinding binding;
  {
    EventSystem events;
    binding = events.bind(kPlainEvent, [] {});
    EXPECT_TRUE(binding.bound());
  }
  EXPECT_FALSE(binding.bound());
  binding.reset();
}

}  // namespace
}  // namespace client
