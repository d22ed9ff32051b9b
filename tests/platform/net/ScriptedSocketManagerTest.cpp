/*
 * Exercises the scripted socket manager, which needs no real peer: the test plans how connects
 * end, hands in arrivals and closes, and looks at what was sent. Results wait inside the manager
 * until Pump passes them to the recorder. Each test therefore acts first, pumps, and then compares
 * the recorded events.
 */
#include <gtest/gtest.h>

#include "platform/net/ScriptedSocketManager.h"
#include "platform/net/support/NetRecorder.h"

using nettest::NetEvent;
using nettest::NetRecorder;
using platform::Fields;
using platform::ScriptedSocketManager;
using Outcome = ScriptedSocketManager::Outcome;

TEST(ScriptedSocketManager, PlannedOutcomesArriveOnlyThroughThePump) {
  ScriptedSocketManager sockets;
  NetRecorder recorder(sockets);
  sockets.planConnects({Outcome::Refuse, Outcome::Fail, Outcome::Succeed});
  // Refuse fails in the call itself: it returns -1 and no event follows, whereas Fail hands out an
  // id and reports later.
  EXPECT_EQ(sockets.Connect("h", 1, 5000), -1);
  const int failed = sockets.Connect("h", 1, 5000);
  const int up = sockets.Connect("h", 1, 5000);
  EXPECT_TRUE(recorder.events.empty());
  sockets.Pump();
  EXPECT_EQ(recorder.events,
            (std::vector<NetEvent>{{"failed", failed, 0, ECONNREFUSED}, {"connected", up, 0, 0}}));
  // Three calls but two attempts: the one that returned -1 is not counted.
  EXPECT_EQ(sockets.attempts.size(), 2u);
  // Unplanned connects wait for the test.
  const int pending = sockets.Connect("h", 1, 5000);
  // With the plan used up, a pump leaves the connect pending until fail() settles it, and that
  // result also waits for a pump.
  sockets.Pump();
  EXPECT_EQ(recorder.events.size(), 2u);
  sockets.fail(pending, ETIMEDOUT);
  sockets.Pump();
  EXPECT_EQ(recorder.events.back(), (NetEvent{"failed", pending, 0, ETIMEDOUT}));
}

TEST(ScriptedSocketManager, ArrivalsAreReadInTheCallbackAndSendsAreRecorded) {
  ScriptedSocketManager sockets;
  NetRecorder recorder(sockets);
  sockets.planConnects({Outcome::Succeed});
  const int id = sockets.Connect("h", 1, 5000);
  sockets.Pump();
  sockets.arrive(id, [] {
    platform::MessageWriter m(15001);
    m.writeFmt("cs", {1, "剑"});
    return m;
  }());
  Fields read;
  // The fields are read inside the callback, while the message is the adapter's current one.
  recorder.onRecv = [&](platform::MessageAdapter& a) { read = a.readFmt("cs"); };
  sockets.Pump();
  EXPECT_EQ(read, (Fields{1, "剑"}));

  platform::MessageAdapter& adapter = sockets.Adapter();
  adapter.begin(16000);
  adapter.writeFmt("i", {9});
  EXPECT_TRUE(adapter.send(id));
  // The same message goes to an id that names no connection; it is refused and not added to
  // `sent`.
  EXPECT_FALSE(adapter.send(-1));
  ASSERT_EQ(sockets.sent.size(), 1u);
  EXPECT_EQ(sockets.sent[0].fields("i"), Fields{9});
}

TEST(ScriptedSocketManager, EveryCloseIsReportedOnceAndDropsLaterArrivals) {
  ScriptedSocketManager sockets;
  NetRecorder recorder(sockets);
  sockets.planConnects({Outcome::Succeed, Outcome::Succeed});
  const int first = sockets.Connect("h", 1, 5000);
  const int second = sockets.Connect("h", 1, 5000);
  sockets.Pump();
  // This message is waiting when the connection closes, and is dropped instead of being reported.
  sockets.arrive(first, platform::MessageWriter(1));
  sockets.Disconnect(first);
  sockets.Disconnect(first);
  sockets.closeFromPeer(second);
  sockets.closeFromPeer(second);
  sockets.Pump();
  // A second pump would bring out a repeated "closed", since each connection was closed twice.
  sockets.Pump();
  EXPECT_EQ(recorder.count("recv"), 0);
  EXPECT_EQ(recorder.count("closed"), 2);
  EXPECT_FALSE(sockets.isUp(first));
}
