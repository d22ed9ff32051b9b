// A raw peer that floods, stalls or resets, against the TCP socket manager.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/net/TcpSocketManager.h"
#include "platform/net/WireFormat.h"
#include "platform/net/support/NetRecorder.h"
#include "support/Console.h"

using nettest::NetRecorder;
using platform::TcpSocketManager;

namespace {

// One listening socket and the one connection it accepts.
class RawPeer {
 public:
  // The address leaves sin_port at zero, so the kernel picks a free port at bind and getsockname
  // reads it back for port(). The client can therefore be told the port before accept() is called.
  RawPeer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 1);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~RawPeer() {
    if (accepted_ >= 0) ::close(accepted_);
    ::close(listener_);
  }
  int port() const { return port_; }
  // Blocks until the client's connect is accepted.
  void accept() { accepted_ = ::accept(listener_, nullptr, nullptr); }
  // One send may take just part of the bytes, so the loop goes on from the offset reached.
  // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
  // would end the test process. On false, some of the bytes may already be on their way.
  bool write(const std::vector<std::uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      ssize_t wrote = ::send(accepted_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (wrote <= 0) return false;
      sent += static_cast<std::size_t>(wrote);
    }
    return true;
  }
  // Closes with a reset instead of an orderly end.
  void reset() {
    // Linger switched on with zero seconds makes close drop unsent data and send a reset.
    linger hard{1, 0};
    ::setsockopt(accepted_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ::close(accepted_);
    // Keeps the destructor from closing the same descriptor number twice.
    accepted_ = -1;
  }

 private:
  int listener_ = -1;
  int accepted_ = -1;
  int port_ = 0;
};

// The manager reads its time from `now`, which moves only when a test changes it. The recorder
// holds a reference to `sockets`, so it must stay declared after it.
class HostilePeerTest : public ::testing::Test {
 protected:
  // accept blocks this thread before the first Pump, so Connect has to come first and get the
  // handshake going without a pump.
  int connectUp() {
    const int id = sockets.Connect("127.0.0.1", peer.port(), 5000);
    peer.accept();
    EXPECT_TRUE(recorder.pumpUntilCount("connected", 1));
    return id;
  }

  RawPeer peer;
  std::int64_t now = 1000;
  TcpSocketManager sockets{[this] { return now; }};
  NetRecorder recorder{sockets};
};

TEST_F(HostilePeerTest, AFloodIsReadWithinEachPumpsBudgetAndAllOfItArrives) {
  struct Case {
    const char* what;
    std::size_t bodyBytes;
    int frames;
    // For full frames this is the byte budget divided by the body size, rounded down; for empty
    // frames, which use up few bytes, it is the message budget.
    int mostPerPump;
  };
  const Case cases[] = {
      {"frames at the size limit", platform::wire::kMaxBodyBytes, 24,
       static_cast<int>(TcpSocketManager::kReadBudgetBytes / platform::wire::kMaxBodyBytes)},
      {"empty frames", 0, 50000, TcpSocketManager::kReadBudgetMessages},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawPeer flooder;
    TcpSocketManager manager{[this] { return now; }};
    NetRecorder events{manager};
    manager.Connect("127.0.0.1", flooder.port(), 5000);
    flooder.accept();
    ASSERT_TRUE(events.pumpUntilCount("connected", 1));
    // One frame written again and again: the peer's own memory stays one frame.
    std::vector<std::uint8_t> body(c.bodyBytes, 0x5A);
    std::vector<std::uint8_t> frame = platform::wire::encodeFrame(700, body);
    std::vector<std::uint8_t> burst;
    // Small frames are packed together to save system calls. With a frame of 8 bytes, 4096 / 8
    // gives 512 copies; a frame over 4096 bytes gives 0, which max raises to 1.
    for (int i = 0; i < std::max(1, 4096 / static_cast<int>(frame.size())); ++i)
      burst.insert(burst.end(), frame.begin(), frame.end());
    const int perBurst = static_cast<int>(burst.size() / frame.size());
    // The writer needs its own thread: send blocks once the socket buffers are full, and they
    // drain only while this thread pumps. No fatal assertion may stand between here and the join,
    // since returning with the thread unjoined would end the process.
    std::thread writer([&] {
      for (int sent = 0; sent < c.frames; sent += perBurst) flooder.write(burst);
    });
    // The writer sends whole bursts, so the expected count is rounded up to a multiple of
    // perBurst. For 50000 frames in bursts of 512 that is 98 * 512 = 50176.
    const int total = (c.frames + perBurst - 1) / perBurst * perBurst;
    std::size_t mostQueued = 0;
    events.onRecv = [&](platform::MessageAdapter& adapter) {
      mostQueued = std::max(mostQueued, manager.queuedBytes());
      adapter.skipCurrent();
    };
    int mostInAPump = 0;
    // Real time bounds the loop, because `now` stands still in this test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (events.count("recv") < total && std::chrono::steady_clock::now() < deadline) {
      const int before = events.count("recv");
      manager.Pump();
      mostInAPump = std::max(mostInAPump, events.count("recv") - before);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    writer.join();
    // The loop can also end at its deadline, so the full count is checked before the limits mean
    // anything.
    ASSERT_EQ(events.count("recv"), total);
    EXPECT_LE(mostInAPump, c.mostPerPump);
    EXPECT_LE(mostQueued, TcpSocketManager::kMaxQueuedBytes);
  }
}

TEST_F(HostilePeerTest, AFrameThatStallsHalfWayClosesTheConnectionAfterItsTimeOut) {
  console::Capture capture;
  const int id = connectUp();
  std::vector<std::uint8_t> start;
  // The length announces the largest body allowed, so the size limit does not apply and the
  // manager has to wait. Just 100 body bytes follow.
  platform::wire::putU32(start, platform::wire::kIdBytes + platform::wire::kMaxBodyBytes);
  platform::wire::putU32(start, 700);
  start.resize(start.size() + 100, 0);
  ASSERT_TRUE(peer.write(start));
  const std::int64_t began = now;
  // One byte a second: the frame moves, but never within its time-out.
  for (int second = 0; second < 120 && recorder.count("closed") == 0; ++second) {
    peer.write({0});
    // The short real sleep gives the byte time to cross the loopback, while `now` jumps a whole
    // second per round. Two simulated minutes thus pass quickly.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sockets.Pump();
    now += 1000;
  }
  ASSERT_EQ(recorder.count("closed"), 1);
  EXPECT_EQ(recorder.events.back(), (nettest::NetEvent{"closed", id, 0, 0}));
  EXPECT_GE(now - began, TcpSocketManager::kFrameStallMs);
  EXPECT_TRUE(capture.contains("a frame stalled"));
}

TEST_F(HostilePeerTest, ASendThatFindsTheConnectionResetReportsFailure) {
  console::Capture capture;
  const int id = connectUp();
  peer.reset();
  const std::vector<std::uint8_t> body(1000, 1);
  bool lostWhileSending = false;
  // The reset may reach the client after the first sends, which can still succeed, so sending is
  // repeated. Pump is left out of the loop so that the loss has to surface in SendMessage.
  for (int attempt = 0; attempt < 200 && !lostWhileSending; ++attempt) {
    const bool sent = sockets.SendMessage(id, 600, body);
    lostWhileSending = capture.contains("lost while sending");
    if (lostWhileSending) {
      EXPECT_FALSE(sent) << "the send that dropped the connection";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(lostWhileSending);
  EXPECT_FALSE(sockets.SendMessage(id, 600, body));
  // The failed send does not replace the callback: the listener still gets one "closed", here
  // checked after a pump.
  sockets.Pump();
  EXPECT_EQ(recorder.count("closed"), 1);
}

}  // namespace
