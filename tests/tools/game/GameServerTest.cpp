/*
 * Checks a scripted game server over real loopback sockets, and the table that turns raw messages
 * into log lines. The fixture joins one client to a started server; replies come from the server's
 * thread and reach `arrived` when the test pumps the recorder. So a test pumps to see client
 * events but waits on the server for its side. The plain MessageTable tests open no connection.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/TcpSocketManager.h"
#include "platform/net/support/NetRecorder.h"
#include "support/Console.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

using nettest::NetRecorder;
using peers::GameServer;
using peers::makeMessage;
using platform::Fields;

namespace {

class ScriptedServer : public ::testing::Test {
 protected:
  // Both ends must agree before a test starts: the client has seen its connect event, and the
  // server has named its own id for the connection.
  void SetUp() override {
    ASSERT_TRUE(server.start());
    client = sockets.Connect("127.0.0.1", server.port(), 5000);
    ASSERT_TRUE(recorder.pumpUntilCount("connected", 1));
    std::optional<int> accepted = server.waitForConnection();
    ASSERT_TRUE(accepted);
    serverSide = *accepted;
    recorder.onRecv = [&](platform::MessageAdapter& adapter) { arrived.push_back(adapter.readFmt(format)); };
  }

  // The ASSERT macros return from this helper alone, so after a failed send the calling test runs
  // on.
  void sendFromClient(int id, std::string_view fmt, std::initializer_list<platform::FieldValue> values) {
    platform::MessageAdapter& adapter = sockets.Adapter();
    adapter.begin(id);
    ASSERT_TRUE(adapter.writeFmt(fmt, values));
    ASSERT_TRUE(adapter.send(client));
  }

  GameServer server;
  platform::TcpSocketManager sockets;
  // Built from `sockets`, so it must stay declared after it; members are destroyed in reverse
  // order, which takes the recorder down first.
  NetRecorder recorder{sockets};
  int client = -1;
  int serverSide = -1;
  std::string format = "c";
  std::vector<Fields> arrived;
};

}  // namespace

TEST_F(ScriptedServer, OnceAnswersGoBeforeTheStandingAnswer) {
  server.answer(16000, makeMessage(16000, "c", {1}));
  server.answerOnce(16000, makeMessage(16000, "c", {3}));
  for (int i = 0; i < 3; ++i) sendFromClient(16000, "i", {i});
  ASSERT_TRUE(recorder.pumpUntilCount("recv", 3));
  // The one-time answer 3 was added last yet goes out first; the standing answer 1 then serves the
  // other two requests.
  EXPECT_EQ(arrived, (std::vector<Fields>{{3}, {1}, {1}}));
  for (int i = 0; i < 3; ++i) {
    const std::optional<Fields> fields = server.expectMessage(16000, "i");
    ASSERT_TRUE(fields);
    EXPECT_EQ(*fields, Fields{i});
  }
  // Taking messages with expectMessage leaves the record of what was received whole.
  EXPECT_EQ(server.received().size(), 3u);
}

TEST_F(ScriptedServer, WaitingForAMessageThatNeverComesReturnsNothing) {
  sendFromClient(10000, "is", {1, "ticket"});
  // A message with another id is already on its way; waiting for 10001 must not use it up, or the
  // next wait would fail.
  EXPECT_FALSE(server.waitForMessage(10001, std::chrono::milliseconds(30)));
  ASSERT_TRUE(server.waitForMessage(10000));
  EXPECT_FALSE(server.waitForMessage(10000, std::chrono::milliseconds(30)));  // already returned
}

TEST_F(ScriptedServer, AHandlerAnswersFromTheServerThreadAndPushesReachTheNewestConnection) {
  server.onMessage([&](const peers::ReceivedMessage& message) {
    // The reply's id and value derive from the request: id 20 carrying 21 comes back as id 21
    // carrying 42.
    server.send(message.connection,
                makeMessage(message.messageId + 1, "c", {message.fields("c")[0].asInt() * 2}));
  });
  sendFromClient(20, "c", {21});
  ASSERT_TRUE(recorder.pumpUntilCount("recv", 1));
  EXPECT_EQ(recorder.events.back().messageId, 21);
  EXPECT_EQ(arrived.back(), Fields{42});
  ASSERT_TRUE(server.push(makeMessage(99, "c", {5})));
  ASSERT_TRUE(recorder.pumpUntilCount("recv", 2));
  EXPECT_EQ(recorder.events.back().messageId, 99);
}

TEST_F(ScriptedServer, AClientCloseAndABrokenClientFrameAreBothSeen) {
  sockets.Disconnect(client);
  EXPECT_TRUE(server.waitForClose(serverSide));
  EXPECT_EQ(server.newestConnection(), -1);
  EXPECT_FALSE(server.push(makeMessage(1)));

  // A peer sending an oversize header is cut off by the server, with one line.
  console::Capture capture;
  const int raw = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(raw, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::optional<int> accepted = server.waitForConnection();
  ASSERT_TRUE(accepted);
  // Eight bytes are sent and no body follows, so the server has to close on the header alone
  // instead of waiting for the rest.
  const std::uint8_t oversize[] = {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1};
  ASSERT_EQ(::send(raw, oversize, sizeof oversize, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof oversize));
  EXPECT_TRUE(server.waitForClose(*accepted));
  EXPECT_EQ(capture.count("over the limit"), 1);
  ::close(raw);
}

TEST(MessageTable, PrintsKnownFieldsAndOnlyTheSizeOfUnknownOrSecretMessages) {
  peers::MessageTable table;
  table.teach(16000, "wear item", "ihh");
  table.teach(10000, "account login", "is");
  struct Case {
    peers::ReceivedMessage message;
    std::string line;
  };
  const auto body = [](int id, std::string_view format, std::initializer_list<platform::FieldValue> values) {
    return makeMessage(id, format, values).body();
  };
  // Sizes follow from the layouts: ihh takes 4 + 2 + 2 = 8 bytes, and one c more makes 9. Fields
  // the body is too short for print as 0. The login layout is taught too, yet its line stops at
  // the name, which keeps the ticket out of the log.
  const std::vector<Case> cases = {
      {{1, 16000, body(16000, "ihh", {7, 2, 1})}, "game: received 16000 (8 bytes) wear item: 7 2 1"},
      {{1, 16000, body(16000, "i", {7})},
       "game: received 16000 (4 bytes) wear item: 7 0 0 [shorter than ihh]"},
      {{1, 16000, body(16000, "ihhc", {7, 2, 1, 9})},
       "game: received 16000 (9 bytes) wear item: 7 2 1 [1 bytes more]"},
      {{1, 10000, body(10000, "is", {5, "secret-ticket"})}, "game: received 10000 (19 bytes) account login"},
      {{1, 15001, body(15001, "c", {1})}, "game: received 15001 (1 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(table.describe(c.message), c.line);
}

namespace {
// The order of the visits is the wire layout: a 32-bit id, then a 16-bit place, which the table
// shows as ih, 6 bytes in all.
struct WearRequest {
  static constexpr platform::MessageIds ids{16000};
  std::int32_t id = 0;
  std::int16_t place = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("place", place);
  }
};
}  // namespace

TEST(MessageTable, ARecordRequestPrintsItsLineThenAnswersOnlyWithTheWholeRecord) {
  peers::MessageTable table;
  table.teach<WearRequest>("wear item", [](GameServer&, int connection, const WearRequest& asked) {
    console::print("answer " + std::to_string(connection) + ": " + std::to_string(asked.id) + " " +
                   std::to_string(asked.place));
  });
  GameServer server;
  console::Capture capture;
  table.handle(server, {3, 16000, makeMessage(16000, "ih", {7, 2}).body()});
  // Four bytes hold the id 8 but no place: the line is printed with 0 for it, and the answer must
  // not run on a half-filled record.
  table.handle(server, {3, 16000, makeMessage(16000, "i", {8}).body()});
  EXPECT_EQ(capture.lines(),
            (std::vector<std::string>{"game: received 16000 (6 bytes) wear item: 7 2", "answer 3: 7 2",
                                      "game: received 16000 (4 bytes) wear item: 8 0 [shorter than ih]"}));
  EXPECT_EQ(table.describe({3, 16000, makeMessage(16000, "ihc", {7, 2, 1}).body()}),
            "game: received 16000 (7 bytes) wear item: 7 2 [1 bytes more]");
}

TEST_F(ScriptedServer, ATaughtAnswerGoesBackOnTheSameConnection) {
  peers::MessageTable table;
  table.teach(17000, "gem state", "c", [](GameServer& s, const peers::ReceivedMessage& m) {
    s.send(m.connection, makeMessage(17000, "c", {1}));
  });
  server.onMessage([&](const peers::ReceivedMessage& m) { table.handle(server, m); });
  console::Capture capture;
  sendFromClient(17000, "c", {4});
  ASSERT_TRUE(recorder.pumpUntilCount("recv", 1));
  EXPECT_EQ(arrived.back(), Fields{1});
  // The table prints before it answers, so the line is there once the reply has reached the
  // client.
  EXPECT_TRUE(capture.contains("game: received 17000 (1 bytes) gem state: 4"));
}

TEST(GameServer, ReportsEachConnectionOpeningAndClosingOnce) {
  GameServer server;
  // Guards `changes`, which the callback fills from the server's thread; the comparison at the end
  // can do without it because stop() comes first.
  std::mutex mutex;
  std::vector<std::pair<int, bool>> changes;
  server.onConnectionChange([&](int connection, bool open) {
    std::lock_guard lock(mutex);
    changes.emplace_back(connection, open);
  });
  ASSERT_TRUE(server.start());
  platform::TcpSocketManager sockets;
  NetRecorder recorder(sockets);
  const int client = sockets.Connect("127.0.0.1", server.port(), 5000);
  ASSERT_TRUE(recorder.pumpUntilCount("connected", 1));
  const std::optional<int> accepted = server.waitForConnection();
  ASSERT_TRUE(accepted);
  sockets.Disconnect(client);
  sockets.Pump();
  ASSERT_TRUE(server.waitForClose(*accepted));
  server.stop();  // joins the thread, so every report has been made
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{*accepted, true}, {*accepted, false}}));
}
