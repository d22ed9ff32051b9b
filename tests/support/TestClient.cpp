/*
 * Builds a whole client over services it owns or borrows and drives it for a test. The constructor
 * chooses the server, hands the client context pointers to the services, puts its scene on the
 * director and, by default, runs start(). After that two things move separately: frame() and
 * advance() step the director's clock and note floating texts, while pumpUntil() and deliver()
 * pump the sockets with the clock standing still. enterGame() needs an open connection, since its
 * messages go out on the newest one.
 */
#include "tests/support/TestClient.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <thread>

#include "client/ClientContext.h"
#include "client/core/GameContrl.h"
#include "client/core/display/Display.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/core/scene/MainScene.h"
#include "client/modules/SharedWidgets.h"
#include "client/sdk/sdkUtils.h"
#include "client/utils/Message.h"
#include "engine/widgets/Label.h"
#include "platform/net/WireFormat.h"

namespace test_support {
namespace {

// Pumps a scripted server gets to reach what a test waits for: every step of
// it is due at the next pump, so this bounds a road of that many steps.
constexpr int kMaxScriptedPumps = 200;
constexpr std::chrono::seconds kLoopbackPatience{5};

platform::MessageWriter loginHead(int code) {
  platform::MessageWriter message(10000);
  message.writeFmt("ici", {code, 0, 0});
  return message;
}

}  // namespace

TestClient::TestClient(TestClientOptions options)
    : options_(std::move(options)),
      console_(options_.captureConsole ? std::make_unique<console::Capture>() : nullptr),
      resources_(options_.resources),
      director_(resources_, metrics_) {
  if (options_.sockets == Sockets::Scripted) {
    scripted_ = std::make_unique<ScriptedServer>();
  } else {
    loopbackServer_ = std::make_unique<peers::GameServer>();
    loopbackServer_->start();
    loopbackSockets_ = std::make_unique<LoopbackSockets>();
  }
  // Filled before platform() runs, which passes on a pointer to it; an empty machine leaves the
  // client with a null device.
  if (!options_.machine.empty()) {
    device_.emplace(platform::DeviceInfo{options_.machine, "udid-1", "phone", "model", "sys", "1.0"});
  }
  ctx_ = std::make_unique<client::ClientContext>(platform());
  if (options_.sharedWidgets) client::installSharedWidgets(*ctx_);
  director_.runWithScene(ctx_->mainScene().scene());
  client::ClientCfg& cfg = ctx_->cfg();
  cfg.host = "127.0.0.1";
  cfg.port = loopbackServer_ ? loopbackServer_->port() : 8001;
  if (!options_.account.empty()) cfg.account_id = options_.account;
  if (options_.started) start();
}

TestClient::~TestClient() {
  // The client goes first, while the services it points to still exist and the loopback server
  // still runs. After takeDown() this reset does nothing.
  ctx_.reset();
  if (loopbackServer_) loopbackServer_->stop();
}

void TestClient::takeDown() { ctx_.reset(); }

client::ClientPlatform TestClient::platform() {
  client::ClientPlatform platform;
  platform.director = &director_;
  platform.sockets =
      scripted_ ? static_cast<platform::SocketManager*>(scripted_.get()) : loopbackSockets_.get();
  platform.http = options_.http != nullptr ? options_.http : &http_;
  platform.settings = options_.settings != nullptr ? options_.settings : &settings_;
  platform.bridge = options_.bridge != nullptr ? options_.bridge : &bridge_;
  platform.device = device_ ? &*device_ : nullptr;
  if (options_.sharedWidgets) platform.sound = &sound_;
  if (!options_.virtualClock) {
    const double* offset = options_.clockOffset;
    // The offset is read through the pointer at every call, so a test can shift the clock mid-run:
    // at virtual time 10 with an offset of 60 the client reads 1700000070.
    platform.clockSeconds = [this, offset] {
      return kStartUnixTime + (offset != nullptr ? *offset : 0.0) + director_.now();
    };
  }
  return platform;
}

ScriptedServer& TestClient::server() {
  assert(scripted_ && "server() is the scripted server; this client is on loopback");
  return *scripted_;
}

peers::GameServer& TestClient::loopbackServer() {
  assert(loopbackServer_ && "loopbackServer() needs Sockets::Loopback");
  return *loopbackServer_;
}

LoopbackSockets& TestClient::loopbackSockets() {
  assert(loopbackSockets_ && "loopbackSockets() needs Sockets::Loopback");
  return *loopbackSockets_;
}

void TestClient::start() {
  if (options_.beforeStart) options_.beforeStart(*ctx_);
  ctx_->UpdateEnd();
  if (options_.channel == Channel::Facade) client::installChannel(*ctx_, options_.channelAdapters);
  if (options_.inGame) {
    // Kept outside the assert so that the client still connects when asserts are compiled out.
    bool entered = connectAndLogin() && enterGame();
    assert(entered && "the client did not reach the Game state");
    (void)entered;
  }
}

void TestClient::reset() {
  ctx_->gameContrl().logout();
  frame();
  if (client::RecordingAlerts* alerts = ctx_->recordedAlerts()) alerts->clear();
  if (scripted_) scripted_->forget();
  // onScreen_ is kept, so a text still showing is not reported as new after the reset.
  floating_.clear();
  if (console_) console_->clear();
}

void TestClient::frame() {
  director_.step(kFrame);
  noteFloatingTexts();
}

void TestClient::advance(double seconds) {
  if (!(seconds > 0)) return;
  // The small addend keeps whole frames whole: a quotient of 2.9999999999 counts as 3 frames, not
  // 2. For 2.5 frames, two full steps run and the remaining half is one shorter step.
  auto frames = static_cast<long long>(std::floor(seconds / kFrame + 1e-9));
  for (long long i = 0; i < frames; ++i) frame();
  double rest = seconds - static_cast<double>(frames) * kFrame;
  if (rest > 1e-9) {
    director_.step(rest);
    noteFloatingTexts();
  }
}

bool TestClient::tap(const std::string& path) {
  bool tapped = driver_.tap(path);
  noteFloatingTexts();
  return tapped;
}

void TestClient::tap(const engine::Node& node) {
  // Layouts are settled first so that the centre is the node's current place. The point is kept
  // for the release, so the node is not read again after the press, which may have moved or
  // removed it.
  director_.settleLayouts();
  engine::Vec2 point = engine::worldCentre(node);
  director_.touchBegan(point);
  frame();
  director_.touchEnded(point);
  frame();
}

void TestClient::noteFloatingTexts() {
  engine::NodePtr holder =
      ctx_ ? ctx_->display().TOP_GROUP().childByName(client::Message::kHolderName) : nullptr;
  // A showing is known by label address and text together: a label unchanged since the last look
  // is not repeated, but a second label with the same text, or a label whose text changed, is
  // recorded. Only texts present at a look are caught, so each step is followed by one.
  std::vector<std::pair<const void*, std::string>> now;
  if (holder != nullptr) {
    for (const engine::NodePtr& child : holder->children()) {
      if (auto* label = dynamic_cast<engine::Label*>(child.get())) now.emplace_back(label, label->text());
    }
  }
  for (const auto& shown : now) {
    if (std::find(onScreen_.begin(), onScreen_.end(), shown) == onScreen_.end())
      floating_.push_back(shown.second);
  }
  onScreen_ = std::move(now);
}

const std::vector<std::string>& TestClient::floatingTexts() {
  noteFloatingTexts();
  return floating_;
}

bool TestClient::pumpUntil(const std::function<bool()>& done) {
  if (scripted_) {
    // The condition is tried before each pump and once after the last, so one already met pumps
    // nothing and one met by the 200th pump still counts.
    for (int i = 0; i < kMaxScriptedPumps; ++i) {
      if (done()) return true;
      scripted_->Pump();
    }
    return done();
  }
  auto deadline = std::chrono::steady_clock::now() + kLoopbackPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    loopbackSockets_->Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool TestClient::connectAndLogin() {
  if (scripted_) {
    // Earlier logins may still be in the record, so success means the count has grown: with 1
    // before, it waits for 2. The waitForMessage() afterwards marks one login as returned.
    int logins = scripted_->count(10000);
    ctx_->channel().connectGame();
    if (!pumpUntil([&] { return scripted_->count(10000) > logins; })) return false;
    return scripted_->waitForMessage(10000).has_value();
  }
  std::size_t logins = 0;
  for (const auto& message : loopbackServer_->received()) logins += message.messageId == 10000 ? 1 : 0;
  ctx_->channel().connectGame();
  auto arrived = [&] {
    std::size_t now = 0;
    for (const auto& message : loopbackServer_->received()) now += message.messageId == 10000 ? 1 : 0;
    return now > logins;
  };
  if (!pumpUntil(arrived)) return false;
  return loopbackServer_->waitForMessage(10000).has_value();
}

bool TestClient::enterGame(int roleId) {
  // Each reply is delivered before the next is sent, and the first failure ends the sequence. The
  // state name is checked last because delivery alone does not show that the client moved on.
  if (!deliver(loginHead(7))) return false;
  platform::MessageWriter roles(10002);
  roles.writeFmt("h", {1});
  roles.writeFmt("iscch", {roleId, "张三", 1, 0, 57});
  if (!deliver(roles)) return false;
  platform::MessageWriter entered(10004);
  entered.writeFmt("c", {1});
  return deliver(entered) && ctx_->gameContrl().stateName() == "Game_State";
}

bool TestClient::deliver(const platform::MessageWriter& message) {
  if (scripted_) {
    if (!scripted_->push(message)) return false;
    scripted_->Pump();
    return true;
  }
  int before = loopbackSockets_->arrivals();
  if (!loopbackServer_->push(message)) return false;
  return pumpUntil([&] { return loopbackSockets_->arrivals() > before; });
}

bool TestClient::deliverRaw(int messageId, std::span<const std::uint8_t> body) {
  if (scripted_) {
    if (!scripted_->sendRaw(scripted_->newestConnection(), messageId, {body.begin(), body.end()}))
      return false;
    scripted_->Pump();
    return true;
  }
  int before = loopbackSockets_->arrivals();
  // The loopback server takes a finished frame here, while the scripted one takes id and body
  // apart.
  std::vector<std::uint8_t> frame = platform::wire::encodeFrame(messageId, body);
  if (!loopbackServer_->sendRaw(loopbackServer_->newestConnection(), std::move(frame))) return false;
  return pumpUntil([&] { return loopbackSockets_->arrivals() > before; });
}

bool TestClient::deliver(int messageId, std::string_view format,
                         std::initializer_list<platform::FieldValue> values) {
  return deliver(peers::makeMessage(messageId, format, values));
}

std::vector<SentMessage> TestClient::sent() {
  return scripted_ ? scripted_->received() : loopbackServer_->received();
}

std::vector<SentMessage> TestClient::sent(int messageId) {
  std::vector<SentMessage> matching;
  // sent() returns its own vector, so moving messages out of it leaves the server's record whole.
  for (SentMessage& message : sent()) {
    if (message.messageId == messageId) matching.push_back(std::move(message));
  }
  return matching;
}

}  // namespace test_support
