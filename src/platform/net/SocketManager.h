#pragma once
// The socket manager: the client's game-server connections. Every outcome is
// delivered as a NetListener callback from inside Pump(), never from another
// thread and never from inside Connect(), Disconnect() or a send.

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

class MessageAdapter;
class NetListener;

class SocketManager {
 public:
  virtual ~SocketManager() = default;
  // Names the listener of every later callback; call once, before Connect().
  virtual void Start(NetListener& listener) = 0;
  // Starts a connect and returns its connection id at once; -1 (no attempt, no
  // callback) when the port is out of range. A host that does not resolve is
  // a failed connect, reported from a later pump.
  // A time-out of 0 or below means 5000 ms.
  virtual int Connect(std::string_view host, int port, int timeoutMs) = 0;
  // Does the pending socket work and delivers the callbacks that are due.
  virtual void Pump() = 0;
  // Closes the connection; its OnNetDisconnect follows in a later pump. Unknown
  // or already closed ids do nothing. Arrivals not yet reported are dropped.
  virtual void Disconnect(int connectionId) = 0;
  // Queues one message for sending; false (nothing sent) when the connection is not up.
  virtual bool SendMessage(int connectionId, int messageId, std::span<const std::uint8_t> body) = 0;
  // The message adapter whose sends go through this manager.
  virtual MessageAdapter& Adapter() = 0;
};

}  // namespace platform
