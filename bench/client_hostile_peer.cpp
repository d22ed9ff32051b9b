// Frame-time probes against a hostile game server, for a release build: the
// client keeps stepping frames while a peer floods it with 1 MiB frames for
// 20 s, and while it takes and scrolls a role list of 32,767 rows. Each
// reports the worst gap between frames and the peak resident memory.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "bench/PeakMemory.h"
#include "client/core/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/ChannelService.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginView.h"
#include "client/modules/login/SelectRole.h"
#include "engine/widgets/ScrollView.h"
#include "platform/net/MessageWriter.h"
#include "platform/net/WireFormat.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"

namespace {

using Clock = std::chrono::steady_clock;

// The whole client at the login screen over real sockets, its console left to the caller.
struct SocketClient {
  test_support::TestClient client{{.sockets = test_support::Sockets::Loopback,
                                   .machine = "",
                                   .virtualClock = true,
                                   .captureConsole = false}};
  client::ClientContext& ctx = client.ctx();
  engine::Director& director = client.director();
};

// A listening socket on loopback that accepts one connection.
struct RawListener {
  RawListener() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 1);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  ~RawListener() { ::close(fd); }
  int fd = -1;
  int port = 0;
};

// Steps frames at the tick interval for `seconds` of wall time (or until `stop`),
// calling `each` before every frame; the worst wall-clock gap between frames in ms.
template <typename Each>
double stepFrames(SocketClient& headless, double seconds, Each each) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  auto last = Clock::now();
  double worst = 0;
  while (Clock::now() < end) {
    each();
    headless.client.frame();
    headless.director.render();
    const auto now = Clock::now();
    worst = std::max(worst, std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  return worst;
}

void BM_FrameGapUnderAFloodOfLargestFrames(benchmark::State& state) {
  console::Capture quiet;
  for (auto _ : state) {
    SocketClient headless;
    RawListener listener;
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> sentBytes{0};
    std::thread flooder([&] {
      const int peer = ::accept(listener.fd, nullptr, nullptr);
      const std::vector<std::uint8_t> body(platform::wire::kMaxBodyBytes, 0x33);
      const std::vector<std::uint8_t> frame = platform::wire::encodeFrame(700, body);
      while (!stop) {
        const ssize_t wrote = ::send(peer, frame.data(), frame.size(), MSG_NOSIGNAL);
        if (wrote <= 0) break;
        sentBytes += static_cast<std::uint64_t>(wrote);
      }
      ::close(peer);
    });
    gameNetOf(headless.ctx).AsyncConnectGameServer("127.0.0.1", listener.port, 5000);
    const double worst = stepFrames(headless, 20.0, [&] { quiet.clear(); });
    stop = true;
    ::shutdown(listener.fd, SHUT_RDWR);
    gameNetOf(headless.ctx).DisconnectSocket(true);
    headless.client.frame();
    flooder.join();
    state.counters["worst_gap_ms"] = worst;
    state.counters["peak_rss_mib"] = bench::peakResidentMiB();
    state.counters["flood_mib"] = static_cast<double>(sentBytes.load()) / (1 << 20);
  }
}
BENCHMARK(BM_FrameGapUnderAFloodOfLargestFrames)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FrameGapOverTheLongestRoleList(benchmark::State& state) {
  console::Capture quiet;
  for (auto _ : state) {
    SocketClient headless;
    // The login road as the game server walks it: the head, then on the client's
    // request the longest role list the count can carry.
    peers::GameServer& server = headless.client.loopbackServer();
    platform::MessageWriter head(10000);
    head.writeFmt("ici", {7, 0, 0});
    server.answer(10000, head);
    platform::MessageWriter roles(10002);
    roles.writeFmt("h", {32767});
    for (int id = 1; id <= 32767; ++id) roles.writeFmt("iscch", {id, "角色" + std::to_string(id), 1, 0, 50});
    server.answer(10002, roles);
    channelOf(headless.ctx).connectGame();
    client::LoginController& login = client::LoginController::getInstance(headless.ctx);
    double worst = stepFrames(headless, 3.0, [&] { quiet.clear(); });
    client::SelectRole* panel = login.view() != nullptr ? login.view()->selectRolePanel() : nullptr;
    int frame = 0;
    if (panel != nullptr) {
      // Scroll through the list: a tenth of it each frame, then back to the top.
      worst = std::max(worst, stepFrames(headless, 2.0, [&] {
                         panel->scroll()->jumpToPercentVertical(static_cast<float>(frame++ % 11) * 10);
                       }));
    }
    gameNetOf(headless.ctx).DisconnectSocket(true);
    headless.client.frame();
    state.counters["worst_gap_ms"] = worst;
    state.counters["peak_rss_mib"] = bench::peakResidentMiB();
    state.counters["rows_made"] = panel != nullptr ? static_cast<double>(panel->rows().size()) : -1;
  }
}
BENCHMARK(BM_FrameGapOverTheLongestRoleList)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
