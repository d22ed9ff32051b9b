/*
 * Runs the TCP socket manager over real loopback connections, mostly against a game server started
 * for each test. Connect, sends and closes are asked for on the test thread, and their outcomes
 * reach the recorder when the manager is pumped. Tests therefore wait for the server's side first
 * where the order matters, then pump until an event count is reached. Incoming fields are read
 * through the shared adapter inside the receive callback. The last two tests do without the game
 * server, to cover refused arguments, a failed name lookup and a connect that times out on a clock
 * the test moves by hand.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/net/TcpSocketManager.h"
#include "platform/net/support/NetRecorder.h"
#include "support/Console.h"
#include "tools/peers/game/GameServer.h"

using nettest::NetEvent;
using nettest::NetRecorder;
using peers::GameServer;
using peers::makeMessage;
using platform::Fields;
using platform::TcpSocketManager;

namespace {

class Loopback : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on server.port().
  void SetUp() override { ASSERT_TRUE(server.start()); }

  // Connects and pumps until the connection is up; the client's connection id.
  int connectUp() {
    const int id = sockets.Connect("127.0.0.1", server.port(), 5000);
    EXPECT_NE(id, -1);
    EXPECT_TRUE(recorder.pumpUntil([&] {
      // Looks for this id instead of counting "connected" events, because the recorder keeps those
      // of earlier connections and a test may call this more than once.
      for (const NetEvent& e : recorder.events) {
        if (e.connectionId == id && e.kind == "connected") return true;
      }
      return false;
    }));
    return id;
  }

  // Members are destroyed in reverse order: the recorder first, then the manager it refers to, and
  // the server last.
  GameServer server;
  TcpSocketManager sockets;
  NetRecorder recorder{sockets};
};

}  // namespace

TEST_F(Loopback, RefusedConnectsFailThreeTimesThenOneSucceedsAllThroughThePump) {
  server.refuseConnections(3);
  for (int attempt = 1; attempt <= 3; ++attempt) {
    const int id = sockets.Connect("127.0.0.1", server.port(), 5000);
    ASSERT_NE(id, -1);
    // The server has refused by now, yet nothing has pumped since. The count must still be one
    // behind, which shows the result is held back for the pump.
    ASSERT_TRUE(server.waitForRefusals(attempt));
    EXPECT_EQ(recorder.count("failed"), attempt - 1) << "a result arrived outside the pump";
    ASSERT_TRUE(recorder.pumpUntilCount("failed", attempt));
    EXPECT_EQ(recorder.events.back().connectionId, id);
  }
  const int id = sockets.Connect("127.0.0.1", server.port(), 5000);
  ASSERT_TRUE(recorder.pumpUntilCount("connected", 1));
  EXPECT_EQ(recorder.events.back(), (NetEvent{"connected", id, 0, 0}));
  EXPECT_EQ(recorder.count("failed"), 3);
  EXPECT_EQ(recorder.count("closed"), 0);
  ASSERT_TRUE(server.waitForConnection().has_value());
}

TEST_F(Loopback, AServerSideCloseIsReportedOnce) {
  const int id = connectUp();
  const std::optional<int> serverSide = server.waitForConnection();
  ASSERT_TRUE(serverSide);
  server.close(*serverSide);
  ASSERT_TRUE(recorder.pumpUntilCount("closed", 1));
  EXPECT_EQ(recorder.events.back(), (NetEvent{"closed", id, 0, 0}));
  // Extra pumps give a repeated report the chance to show up.
  for (int i = 0; i < 20; ++i) sockets.Pump();
  EXPECT_EQ(recorder.count("closed"), 1);
  EXPECT_EQ(sockets.openConnections(), 0u);
}

TEST_F(Loopback, MessagesTravelBothWaysAndAreReadInsideTheCallback) {
  const int id = connectUp();
  // The answer is set up before the client sends, so it is in place when message 15001 reaches the
  // server.
  server.answer(15001, makeMessage(15001, "hs", {2, "背包"}));
  platform::MessageAdapter& adapter = sockets.Adapter();
  adapter.begin(15001);
  ASSERT_TRUE(adapter.writeFmt("c", {2}));
  ASSERT_TRUE(adapter.writeFmt("i", {-5}));  // a second write goes on after the first
  ASSERT_TRUE(adapter.send(id));
  const std::optional<Fields> sent = server.expectMessage(15001, "ci");
  ASSERT_TRUE(sent);
  EXPECT_EQ(*sent, (Fields{2, -5}));

  Fields first;
  Fields second;
  recorder.onRecv = [&](platform::MessageAdapter& a) {
    // Two separate reads share one position in the body: the second goes on where "h" ended.
    first = a.readFmt("h");
    second = a.readFmt("s");
  };
  ASSERT_TRUE(recorder.pumpUntilCount("recv", 1));
  EXPECT_EQ(recorder.events.back(), (NetEvent{"recv", id, 15001, 0}));
  EXPECT_EQ(first, Fields{2});
  EXPECT_EQ(second, Fields{"背包"});
  // Once the callback has returned, the adapter no longer has a current message.
  EXPECT_EQ(adapter.current(), nullptr);
}

TEST_F(Loopback, EveryLetterAtItsLimitsGoesToThePeerAndBackUnchanged) {
  // The peer decodes what the client sent, then encodes the same values again.
  const std::string format = "cChHiIsshc";
  // The integers include the lowest or highest value of each type. The texts are an empty one and
  // one of 4003 bytes: 4000 letters and a character that takes three bytes in UTF-8.
  const Fields values = {-128, 255, -32768, 65535, 2147483647, 4294967295u, "", std::string(4000, 'z') + "末",
                         0,    127};
  server.onMessage([&](const peers::ReceivedMessage& message) {
    platform::MessageWriter echo(message.messageId + 1);
    const Fields decoded = message.fields(format);
    echo.writeFmt(format, decoded);
    // An empty list after the fields checks that a count of zero is read back as no rows.
    echo.writeList("is", std::vector<Fields>{});
    server.send(message.connection, echo);
  });
  const int id = connectUp();
  platform::MessageAdapter& adapter = sockets.Adapter();
  adapter.begin(20000);
  ASSERT_TRUE(adapter.writeFmt(format, values));
  ASSERT_TRUE(adapter.send(id));
  Fields back;
  // Starts at 99 so that a callback that never read the list cannot pass for an empty one.
  std::size_t listRows = 99;
  recorder.onRecv = [&](platform::MessageAdapter& a) {
    back = a.readFmt(format);
    listRows = a.readList("is").size();
  };
  ASSERT_TRUE(recorder.pumpUntilCount("recv", 1));
  EXPECT_EQ(recorder.events.back().messageId, 20001);
  EXPECT_EQ(back, values);
  EXPECT_EQ(listRows, 0u);
}

TEST_F(Loopback, LocalhostReachesAPeerListeningOnIpv4Only) {
  // The name localhost may also resolve to an IPv6 address, where this server does not listen, so
  // the connect has to end up at the IPv4 one.
  ASSERT_NE(sockets.Connect("localhost", server.port(), 5000), -1);
  EXPECT_TRUE(recorder.pumpUntilCount("connected", 1));
}

TEST_F(Loopback, SendingOnNoConnectionSendsNothing) {
  connectUp();
  platform::MessageAdapter& adapter = sockets.Adapter();
  adapter.begin(16000);
  adapter.writeFmt("i", {1});
  // Neither -1 nor 999 is the id of the open connection, so both sends must fail without the
  // message going out on it.
  EXPECT_FALSE(adapter.send(-1));
  EXPECT_FALSE(adapter.send(999));
  adapter.begin(16001);
  ASSERT_TRUE(adapter.send(recorder.events.back().connectionId));
  // TCP keeps the order, so once 16001 is there, a stray 16000 sent earlier on this connection
  // would have been received too. A single message in the list rules that out.
  ASSERT_TRUE(server.waitForMessage(16001));
  const auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].messageId, 16001);
}

TEST_F(Loopback, DisconnectIsReportedInTheNextPumpAndDropsUnreportedArrivals) {
  const int id = connectUp();
  const std::optional<int> serverSide = server.waitForConnection();
  ASSERT_TRUE(serverSide);
  recorder.onRecv = [&](platform::MessageAdapter& a) {
    a.skipCurrent();
    sockets.Disconnect(id);  // a handler closing its own connection
  };
  // The handler closes the connection on message 100, so 101 must never be reported, whether it is
  // already waiting or still on its way.
  ASSERT_TRUE(server.send(*serverSide, makeMessage(100)));
  ASSERT_TRUE(server.send(*serverSide, makeMessage(101)));
  ASSERT_TRUE(recorder.pumpUntilCount("closed", 1));
  EXPECT_EQ(recorder.count("recv"), 1);
  sockets.Disconnect(id);  // already gone: nothing more
  for (int i = 0; i < 5; ++i) sockets.Pump();
  EXPECT_EQ(recorder.count("closed"), 1);
  EXPECT_TRUE(server.waitForClose(*serverSide));
}

TEST_F(Loopback, AConnectMadeInsideAFailureCallbackIsReportedByALaterPump) {
  server.refuseConnections(1);
  int retried = -1;
  // Runs inside Pump, while the manager is reporting the failure, so Connect is called from within
  // its own callback.
  recorder.onEvent = [&](const NetEvent& event) {
    if (event.kind == "failed") retried = sockets.Connect("127.0.0.1", server.port(), 5000);
  };
  sockets.Connect("127.0.0.1", server.port(), 5000);
  ASSERT_TRUE(server.waitForRefusals(1));
  ASSERT_TRUE(recorder.pumpUntilCount("failed", 1));
  ASSERT_NE(retried, -1);
  // pumpUntilCount stops right after the pump that reported the failure. One event therefore means
  // the retry's result was not delivered in that same pump.
  EXPECT_EQ(recorder.events.size(), 1u);
  ASSERT_TRUE(recorder.pumpUntilCount("connected", 1));
  EXPECT_EQ(recorder.events.back().connectionId, retried);
}

TEST_F(Loopback, BrokenStreamsCloseTheConnectionWithOneLineAndTheClientGoesOn) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string line;
  };
  // The first four bytes are the length, id included, and the next four the id. In "truncated" the
  // length 10 promises six body bytes after the id 0x3A99 (15001), but one arrives. In "oversize"
  // the length 0x7F000000 is over two billion.
  const std::vector<Case> cases = {
      {"truncated", {0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x3A, 0x99, 0x01}, "closed inside a frame"},
      {"oversize", {0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3A, 0x99}, "over the limit"},
  };
  for (const Case& c : cases) {
    console::Capture capture;
    // The recorder keeps the events of earlier cases, so each case waits for one more than before.
    const int before = recorder.count("closed");
    const int id = connectUp();
    const std::optional<int> serverSide = server.waitForConnection();
    ASSERT_TRUE(serverSide);
    ASSERT_TRUE(server.sendRaw(*serverSide, c.bytes)) << c.name;
    // A half frame is broken only once the stream ends, so the server has to close. The oversized
    // length must make the client close by itself, from the header alone.
    if (c.name == "truncated") server.close(*serverSide);
    ASSERT_TRUE(recorder.pumpUntilCount("closed", before + 1)) << c.name;
    EXPECT_EQ(recorder.events.back(), (NetEvent{"closed", id, 0, 0})) << c.name;
    EXPECT_EQ(capture.lines().size(), 1u) << c.name;
    EXPECT_TRUE(capture.contains(c.line)) << c.name;
  }
  // Still working afterwards.
  const int id = connectUp();
  const std::optional<int> serverSide = server.waitForConnection();
  // The same manager and server are used again, which shows that a broken stream costs its own
  // connection and nothing else.
  ASSERT_TRUE(serverSide);
  ASSERT_TRUE(server.send(*serverSide, makeMessage(200, "c", {1})));
  recorder.onRecv = [](platform::MessageAdapter& a) { a.readFmt("c"); };
  ASSERT_TRUE(recorder.pumpUntilCount("recv", 1));
  EXPECT_EQ(recorder.events.back().connectionId, id);
}

TEST_F(Loopback, AHandlerThatReadsTooMuchOrTooLittleIsReportedOnce) {
  const int id = connectUp();
  const std::optional<int> serverSide = server.waitForConnection();
  ASSERT_TRUE(serverSide);
  struct Case {
    std::string name;
    // The body holds one "h", two bytes. Reading "hi" asks for six, an empty format reads none,
    // and "h" fits exactly; an empty `line` means that no output is expected.
    std::string readFormat;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"past the end", "hi", "message 300: read past the end"},
      {"too little", "", "message 300: handler read 0 of 2 bytes"},
      {"exact", "h", ""},
  };
  int arrivals = 0;
  for (const Case& c : cases) {
    console::Capture capture;
    Fields read;
    recorder.onRecv = [&](platform::MessageAdapter& a) { read = a.readFmt(c.readFormat); };
    ASSERT_TRUE(server.send(*serverSide, makeMessage(300, "h", {7})));
    // Arrivals add up over the cases on one connection, so the wanted count grows by one each
    // time.
    ASSERT_TRUE(recorder.pumpUntilCount("recv", ++arrivals)) << c.name;
    EXPECT_EQ(capture.lines().size(), c.line.empty() ? 0u : 1u) << c.name;
    if (!c.line.empty()) {
      EXPECT_TRUE(capture.contains(c.line)) << c.name;
    }
    if (c.readFormat == "hi") {
      // The field that was there keeps its value, and the one past the end reads as zero.
      EXPECT_EQ(read, (Fields{7, 0}));
    }
  }
  EXPECT_EQ(recorder.events.back().connectionId, id);
}

TEST_F(Loopback, ReadingOutsideAnArrivalYieldsZeroWithOneLine) {
  console::Capture capture;
  // No message is current outside a receive callback. Each letter still yields a default, 0 for
  // "i" and an empty text for "s", and the two missing fields share one console line.
  EXPECT_EQ(sockets.Adapter().readFmt("is"), (Fields{0, ""}));
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(TcpSocketManager, RefusesBadPortsAtOnceAndAnUnknownHostThroughThePump) {
  TcpSocketManager sockets;
  NetRecorder recorder(sockets);
  console::Capture capture;
  // Ports 0 and 70000 lie outside 1 to 65535. They are refused in the call with -1 and one line
  // each, and the pumps that follow report nothing for them.
  EXPECT_EQ(sockets.Connect("127.0.0.1", 0, 5000), -1);
  EXPECT_EQ(sockets.Connect("127.0.0.1", 70000, 5000), -1);
  for (int i = 0; i < 5; ++i) sockets.Pump();
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_EQ(capture.lines().size(), 2u);
  // The name is looked up off the pumping thread: the failure comes from a pump.
  const int id = sockets.Connect("no such host.invalid", 7001, 5000);
  ASSERT_NE(id, -1);
  EXPECT_TRUE(recorder.events.empty());
  ASSERT_TRUE(recorder.pumpUntilCount("failed", 1));
  // A failed lookup arrives as an ordinary "failed" event with EHOSTUNREACH, under the id that
  // Connect returned.
  EXPECT_EQ(recorder.events.back(), (NetEvent{"failed", id, 0, EHOSTUNREACH}));
  EXPECT_EQ(capture.lines().size(), 3u);
  EXPECT_EQ(sockets.openConnections(), 0u);
}

TEST(TcpSocketManager, AConnectNobodyAnswersTimesOutOnTheInjectedClock) {
  // A listener with a full accept queue drops further handshakes, so the
  // second connect stays pending until its time-out.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // On Linux a backlog of 0 still leaves room for one finished connection. The filler takes that
  // place and is never accepted, so the queue stays full.
  ASSERT_EQ(::listen(listener, 0), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  std::int64_t now = 1000;
  TcpSocketManager sockets([&] { return now; });
  NetRecorder recorder(sockets);
  const int id = sockets.Connect("127.0.0.1", ntohs(address.sin_port), 5000);
  ASSERT_NE(id, -1);
  // The connect began at 1000 with a limit of 5000, so it is due at 6000. At 5999 ten pumps must
  // report nothing.
  now += 4999;
  for (int i = 0; i < 10; ++i) sockets.Pump();
  EXPECT_TRUE(recorder.events.empty());
  // Now exactly 6000: the time-out counts as passed when the full 5000 ms are reached, and a
  // single pump has to report it.
  now += 1;
  sockets.Pump();
  ASSERT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.events[0], (NetEvent{"failed", id, 0, ETIMEDOUT}));
  ::close(filler);
  ::close(listener);
}
