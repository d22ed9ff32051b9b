#pragma once
// A socket manager with no sockets, for tests of the code above it: the test
// decides how each connect ends, which messages arrive and when the peer
// closes, and reads back every message sent. Like the real one, it calls back
// only from inside Pump(), delivering the events queued before that pump began.

#include <cerrno>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/MessageAdapter.h"
#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"
#include "platform/net/NetEventQueue.h"
#include "platform/net/NetListener.h"
#include "platform/net/SocketManager.h"

namespace platform {

class ScriptedSocketManager final : public SocketManager {
 public:
  struct ConnectAttempt {
    int connectionId;
    std::string host;
    int port;
    int timeoutMs;
  };
  struct SentMessage {
    int connectionId;
    int messageId;
    std::vector<std::uint8_t> body;
    Fields fields(std::string_view format) const { return MessageReader(messageId, body).readFmt(format); }
  };
  // How the next connects end, one entry per Connect() call, in order.
  enum class Outcome { Succeed, Fail, Refuse, Pending };

  void Start(NetListener& listener) override { listener_ = &listener; }
  int Connect(std::string_view host, int port, int timeoutMs) override;
  void Pump() override;
  void Disconnect(int connectionId) override;
  bool SendMessage(int connectionId, int messageId, std::span<const std::uint8_t> body) override;
  MessageAdapter& Adapter() override { return adapter_; }

  // Queues outcomes for the next Connect() calls; once they are used up,
  // connects stay pending until succeed() or fail().
  void planConnects(std::initializer_list<Outcome> outcomes) { planned_.insert(planned_.end(), outcomes); }
  void succeed(int connectionId);
  void fail(int connectionId, int errorCode = ECONNREFUSED);
  // Queues an arrival on an up connection.
  void arrive(int connectionId, const MessageWriter& message);
  void arriveRaw(int connectionId, int messageId, std::vector<std::uint8_t> body);
  // The peer closes the connection.
  void closeFromPeer(int connectionId);

  bool isUp(int connectionId) const;
  // The id of the last Connect() that did not return -1, or -1.
  int lastConnection() const { return attempts.empty() ? -1 : attempts.back().connectionId; }

  std::vector<ConnectAttempt> attempts;  // every Connect() that returned an id
  std::vector<SentMessage> sent;         // every message sent, oldest first

 private:
  enum class State { Pending, Up, Closed };
  struct Connection {
    State state = State::Pending;
    bool closedByClient = false;
  };

  NetListener* listener_ = nullptr;
  MessageAdapter adapter_{*this};
  std::deque<Outcome> planned_;
  std::map<int, Connection> connections_;
  NetEventQueue events_;
  int nextId_ = 1;
};

}  // namespace platform
