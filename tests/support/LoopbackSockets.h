#pragma once
// Real TCP sockets for the tests of the connection itself: connects can be
// made to fail on purpose (refused at once by the host, reported by the next
// pump), and every arrival handed to the client is counted.

#include <string_view>
#include <vector>

#include "platform/net/NetListener.h"
#include "platform/net/TcpSocketManager.h"

namespace test_support {

class LoopbackSockets final : public platform::SocketManager, private platform::NetListener {
 public:
  void failConnects(int count) { failNext_ = count; }
  // Messages the client was handed so far.
  int arrivals() const { return arrivals_; }

  void Start(platform::NetListener& listener) override {
    listener_ = &listener;
    real_.Start(*this);
  }
  int Connect(std::string_view host, int port, int timeoutMs) override {
    if (failNext_ <= 0) return real_.Connect(host, port, timeoutMs);
    --failNext_;
    failing_.push_back(nextFailingId_);
    return nextFailingId_++;
  }
  void Pump() override {
    std::vector<int> failing;
    failing.swap(failing_);
    for (int id : failing) listener_->OnNetAsyncConnected(false, 111, id);
    real_.Pump();
  }
  void Disconnect(int connectionId) override { real_.Disconnect(connectionId); }
  bool SendMessage(int connectionId, int messageId, std::span<const std::uint8_t> body) override {
    return real_.SendMessage(connectionId, messageId, body);
  }
  platform::MessageAdapter& Adapter() override { return real_.Adapter(); }

 private:
  void OnNetAsyncConnected(bool success, int errorCode, int connectionId) override {
    listener_->OnNetAsyncConnected(success, errorCode, connectionId);
  }
  void OnNetRecv(int messageId, int connectionId) override {
    ++arrivals_;
    listener_->OnNetRecv(messageId, connectionId);
  }
  void OnNetDisconnect(int connectionId) override { listener_->OnNetDisconnect(connectionId); }

  platform::TcpSocketManager real_;
  platform::NetListener* listener_ = nullptr;
  std::vector<int> failing_;
  int failNext_ = 0;
  int nextFailingId_ = 90000;
  int arrivals_ = 0;
};

}  // namespace test_support
