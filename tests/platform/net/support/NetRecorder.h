#pragma once
// A NetListener that writes down every callback, and a pump loop that runs
// until a condition holds or a time-out passes.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/MessageAdapter.h"
#include "platform/net/NetListener.h"
#include "platform/net/SocketManager.h"

namespace nettest {

struct NetEvent {
  std::string kind;  // "connected", "failed", "recv", "closed"
  int connectionId = 0;
  int messageId = 0;
  int errorCode = 0;
  friend bool operator==(const NetEvent&, const NetEvent&) = default;
};

class NetRecorder : public platform::NetListener {
 public:
  explicit NetRecorder(platform::SocketManager& sockets) : sockets_(sockets) { sockets.Start(*this); }

  void OnNetAsyncConnected(bool success, int errorCode, int connectionId) override {
    record({success ? "connected" : "failed", connectionId, 0, errorCode});
  }
  void OnNetRecv(int messageId, int connectionId) override {
    record({"recv", connectionId, messageId, 0});
    if (onRecv) onRecv(sockets_.Adapter());
  }
  void OnNetDisconnect(int connectionId) override { record({"closed", connectionId, 0, 0}); }

  int count(const std::string& kind) const {
    int n = 0;
    for (const NetEvent& event : events) n += event.kind == kind ? 1 : 0;
    return n;
  }

  // Pumps until `done` holds; false when `timeout` passes first.
  bool pumpUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      sockets_.Pump();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool pumpUntilCount(const std::string& kind, int wanted) {
    return pumpUntil([&] { return count(kind) >= wanted; });
  }

  std::vector<NetEvent> events;
  // Runs after each callback is written down.
  std::function<void(const NetEvent&)> onEvent;
  // Runs inside OnNetRecv, where the adapter can read the arrived fields.
  std::function<void(platform::MessageAdapter&)> onRecv;

 private:
  void record(const NetEvent& event) {
    events.push_back(event);
    if (onEvent) onEvent(event);
  }
  platform::SocketManager& sockets_;
};

}  // namespace nettest
