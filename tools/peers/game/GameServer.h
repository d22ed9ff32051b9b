#pragma once
// A scripted game server on a loopback port, in its own thread, speaking the
// client's wire format. Tests script it (answer a message id with a built
// message, push messages, close connections, refuse connects) and read back
// everything it received, waiting with time-outs instead of sleeping.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/net/FrameDecoder.h"
#include "platform/net/MessageWriter.h"
#include "platform/net/Record.h"
#include "tools/peers/game/ReceivedMessage.h"

namespace peers {

class GameServer {
 public:
  using Timeout = std::chrono::milliseconds;
  static constexpr Timeout kDefaultTimeout{5000};
  // Called on the server thread for every message, after any scripted answer;
  // it may call send(), push() and close().
  using Handler = std::function<void(const ReceivedMessage&)>;
  // Called on the server thread when a connection opens (true) or closes (false).
  using ConnectionHandler = std::function<void(int connection, bool open)>;

  GameServer() = default;
  ~GameServer();  // stops
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Listens on 127.0.0.1 (port 0 picks a free one); false when it cannot bind.
  bool start(int port = 0);
  // Closes every connection and joins the thread.
  void stop();
  int port() const { return port_; }

  // The next `attempts` connections are reset as soon as they arrive, so the
  // client's connect fails. The handshake itself completes in the kernel, so
  // a client must not pump before the reset is in: wait with waitForRefusals()
  // after each attempt, then pump to see the failure.
  void refuseConnections(int attempts);
  // Waits until `count` connections in all have been refused; false on time-out.
  bool waitForRefusals(int count, Timeout timeout = kDefaultTimeout);
  // The next accepted connection not yet returned by this call; nothing on time-out.
  std::optional<int> waitForConnection(Timeout timeout = kDefaultTimeout);

  // Answers every later message `messageId` with `reply` (replacing the standing answer).
  void answer(int messageId, platform::MessageWriter reply);
  // Answers the next message `messageId` only; once-answers go before the standing one.
  void answerOnce(int messageId, platform::MessageWriter reply);
  void onMessage(Handler handler);
  void onConnectionChange(ConnectionHandler handler);

  // The next message `messageId` not yet returned by this call; nothing on time-out.
  std::optional<ReceivedMessage> waitForMessage(int messageId, Timeout timeout = kDefaultTimeout);
  // Waits for the next message `messageId` and reads its fields by `format`.
  std::optional<platform::Fields> expectMessage(int messageId, std::string_view format,
                                                Timeout timeout = kDefaultTimeout);
  // Every message received so far, oldest first.
  std::vector<ReceivedMessage> received() const;
  void clearReceived();

  // Sends `message` on `connection`; false when it is not open or the message is spoilt.
  bool send(int connection, const platform::MessageWriter& message);
  // Sends `record` as its message on `connection` (`send<Id>` for a record of several messages).
  template <platform::SingleMessageRecord T>
  bool send(int connection, const T& record) {
    return send(connection, platform::recordMessage(record));
  }
  template <int Id, platform::MessageRecord T>
  requires platform::RecordOfMessage<T, Id>
  bool send(int connection, const T& record) { return send(connection, platform::recordMessage<Id>(record)); }
  // Sends `message` on the newest open connection.
  bool push(const platform::MessageWriter& message);
  template <platform::SingleMessageRecord T>
  bool push(const T& record) {
    return push(platform::recordMessage(record));
  }
  // Sends bytes as they stand (broken frames for tests).
  bool sendRaw(int connection, std::vector<std::uint8_t> bytes);
  // Closes `connection` once what was queued for it is sent.
  void close(int connection);
  // Waits until `connection` is closed by either side; false on time-out.
  bool waitForClose(int connection, Timeout timeout = kDefaultTimeout);
  // The newest open connection, or -1.
  int newestConnection() const;
  std::size_t openConnections() const;

 private:
  struct Connection {
    int id = 0;
    int fd = -1;
    platform::FrameDecoder decoder;
    std::vector<std::uint8_t> outbox;
    bool closing = false;
    bool closed = false;
  };
  struct Answers {
    std::deque<platform::MessageWriter> once;
    std::optional<platform::MessageWriter> standing;
  };

  void run();
  void acceptAll();
  void readFrom(int id, Connection& connection, std::vector<ReceivedMessage>& arrived);
  void flush(Connection& connection);
  void closeLocked(Connection& connection);
  void handle(const ReceivedMessage& message);
  bool queueLocked(int connection, const std::vector<std::uint8_t>& bytes);
  void wake();

  int listenFd_ = -1;
  int wakeFd_ = -1;
  int port_ = 0;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  int refuseLeft_ = 0;
  int refused_ = 0;
  int nextConnection_ = 1;
  std::size_t connectionsReturned_ = 0;
  std::vector<int> accepted_;
  std::map<int, Connection> connections_;
  std::map<int, Answers> answers_;
  Handler handler_;
  ConnectionHandler connectionHandler_;
  std::vector<std::pair<int, bool>> changes_;  // opens and closes not yet told to connectionHandler_
  std::vector<ReceivedMessage> received_;
  std::map<int, std::size_t> returnedPerId_;  // how many of each id waitForMessage returned
};

}  // namespace peers
