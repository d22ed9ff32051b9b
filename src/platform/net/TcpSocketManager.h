#pragma once
// The socket manager over non-blocking TCP sockets. All socket work happens in
// Pump() on the caller's thread: there is no thread of its own, so callbacks
// can only come from the pumping thread.
//
// A host name is looked up on a thread of its own (a numeric address at once),
// so a slow name service never holds up a pump; the look-up counts against
// the connect's time-out. A pump costs little whatever the peers send: it reads at most
// kReadBudgetBytes and kReadBudgetMessages over all connections (the rest
// waits in the socket for the next pump), reading pauses while the arrivals
// not yet reported hold kMaxQueuedBytes, and a frame that is not complete
// kFrameStallMs after its first bytes came closes its connection.

#include <poll.h>
#include <sys/socket.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/FrameDecoder.h"
#include "platform/net/MessageAdapter.h"
#include "platform/net/NetEventQueue.h"
#include "platform/net/NetListener.h"
#include "platform/net/SocketManager.h"

namespace platform {

class TcpSocketManager final : public SocketManager {
 public:
  // Milliseconds of a monotonic clock; connect time-outs are measured on it.
  using Clock = std::function<std::int64_t()>;
  static std::int64_t steadyMilliseconds();

  explicit TcpSocketManager(Clock clock = &TcpSocketManager::steadyMilliseconds);
  ~TcpSocketManager() override;  // closes every socket without callbacks
  TcpSocketManager(const TcpSocketManager&) = delete;
  TcpSocketManager& operator=(const TcpSocketManager&) = delete;

  void Start(NetListener& listener) override;
  int Connect(std::string_view host, int port, int timeoutMs) override;
  void Pump() override;
  void Disconnect(int connectionId) override;
  bool SendMessage(int connectionId, int messageId, std::span<const std::uint8_t> body) override;
  MessageAdapter& Adapter() override { return adapter_; }

  // Connections not yet reported closed (connecting, up, or closing).
  std::size_t openConnections() const { return connections_.size(); }
  // Body bytes read and not yet reported.
  std::size_t queuedBytes() const { return events_.queuedBytes(); }

  static constexpr std::size_t kReadBudgetBytes = 2u << 20;
  static constexpr int kReadBudgetMessages = 200;
  static constexpr std::size_t kMaxQueuedBytes = 4u << 20;
  static constexpr std::int64_t kFrameStallMs = 30000;

 private:
  enum class State { Resolving, Connecting, Up, Closed };
  // Filled by the look-up thread; read by the pump once `done`.
  struct Lookup {
    std::mutex mutex;
    bool done = false;
    int error = 0;  // a getaddrinfo code; 0 when `address` holds the answer
    sockaddr_storage address{};
    socklen_t length = 0;
  };
  struct Connection {
    int fd = -1;
    State state = State::Connecting;
    std::int64_t deadline = 0;
    std::string host;                // while resolving
    std::shared_ptr<Lookup> lookup;  // while resolving
    bool closedByClient = false;
    FrameDecoder decoder;
    std::int64_t frameSince = -1;  // when the unfinished frame's first bytes came; -1 for none
    std::vector<std::uint8_t> outbox;
  };
  // What the rest of this pump may still read.
  struct ReadBudget {
    std::size_t bytes = kReadBudgetBytes;
    int messages = kReadBudgetMessages;
    bool spent() const { return bytes == 0 || messages <= 0; }
  };

  void checkLookup(int id, Connection& connection);
  void startConnect(int id, Connection& connection, const sockaddr* address, socklen_t length);
  void checkConnect(int id, Connection& connection, short revents);
  void readFrom(int id, Connection& connection, ReadBudget& budget);
  bool takeFrames(int id, Connection& connection, ReadBudget& budget);
  void watchStall(int id, Connection& connection);
  void flush(int id, Connection& connection);
  void closeSocket(Connection& connection);
  void lose(int id, Connection& connection, std::string_view why);

  Clock clock_;
  NetListener* listener_ = nullptr;
  MessageAdapter adapter_{*this};
  std::map<int, Connection> connections_;
  NetEventQueue events_;
  std::vector<std::uint8_t> readBuffer_;
  std::vector<pollfd> polled_;
  std::vector<int> polledIds_;
  int nextId_ = 1;
};

}  // namespace platform
