/*
 * Ties message ids to named methods and carries traffic between a controller and the game
 * connection. An arriving message runs a handler that looks the method up by name, and that method
 * reads its fields through the shared adapter, which holds the message being handled. Sending uses
 * the same adapter in a fixed order: begin, write the fields, then SendToGame.
 */
#include "client/base/BaseController.h"

#include <cassert>

#include "client/core/display/Display.h"
#include "client/core/net/GameNet.h"
#include "platform/net/MessageAdapter.h"
#include "support/Console.h"

namespace client {
namespace {
// Both ends are included: 10000 and 10199 match, 10200 does not.
bool isAccountMessage(int messageId) { return messageId >= 10000 && messageId <= 10199; }
}  // namespace

BaseController::~BaseController() {
  // The air layer holds these nodes too, so dropping timerNodes_ alone would leave them attached
  // and their timers running after the controller is gone.
  for (auto& node : timerNodes_) node->removeFromParent();
}

void BaseController::defineMethod(const std::string& name, Method method) {
  methods_[name] = std::move(method);
}

bool BaseController::callMethod(const std::string& name) {
  auto found = methods_.find(name);
  if (found == methods_.end()) return false;
  Method method = found->second;  // a method may replace itself while it runs
  method();
  return true;
}

void BaseController::RegisterProtocal(int messageId, const std::string& methodName) {
  registeredIds_.push_back(messageId);
  registeredNames_.emplace_back(messageId, methodName);
  // Captures the name rather than the method, so a method defined or replaced later takes effect
  // without registering again.
  gameNetOf(ctx_).RegisterMsgOperate(messageId, [this, methodName] { callMethod(methodName); });
}

void BaseController::bindProtocal(int messageId, const std::string& methodName, Method method) {
  defineMethod(methodName, std::move(method));
  RegisterProtocal(messageId, methodName);
}

std::vector<std::string> BaseController::unboundNames() const {
  std::vector<std::string> missing;
  for (const auto& [id, name] : registeredNames_) {
    if (!hasMethod(name)) missing.push_back(name + " (" + std::to_string(id) + ")");
  }
  return missing;
}

void BaseController::registerResponses(std::initializer_list<IdRange> ranges) {
  for (const IdRange& range : ranges) {
    for (int id = range.first; id <= range.last; ++id) {
      std::string name = "response" + std::to_string(id);
      // Until the feature reads its fields, the message is left unread on purpose.
      if (!hasMethod(name)) defineMethod(name, [this] { gameNetOf(ctx_).adapter().skipCurrent(); });
      RegisterProtocal(id, name);
    }
  }
}

bool BaseController::SendFmtToGame(int messageId, std::string_view format, const platform::Fields& values) {
  GameNet& net = gameNetOf(ctx_);
  // Checked before begin, so a refused send leaves no half-written message in the adapter.
  if (!net.is_game_connected) {
    console::print("Disconnect stop send fmt..");
    return false;
  }
  auto& adapter = net.adapter();
  adapter.begin(messageId);
  adapter.writeFmt(format, values);
  net.SendToGame();
  std::string line = "send MSG to Game: " + std::to_string(messageId) + "  ";
  // For account messages the line carries the id alone, which keeps their values out of the
  // console.
  if (!isAccountMessage(messageId)) {
    for (const auto& value : values) line += value.toString() + " , ";
  }
  console::print(line);
  return true;
}

platform::Fields BaseController::ReadFmt(std::string_view format) {
  return gameNetOf(ctx_).adapter().readFmt(format);
}

std::vector<platform::Fields> BaseController::ReadList(std::string_view elementFormat) {
  return gameNetOf(ctx_).adapter().readList(elementFormat);
}

bool BaseController::refuseSend(int messageId, const std::string& why) {
  console::print("message " + std::to_string(messageId) + " cannot be built: " + why);
  return false;
}

int BaseController::handledMessageId() {
  const platform::MessageReader* current = gameNetOf(ctx_).adapter().current();
  return current != nullptr ? current->messageId() : -1;
}

platform::MessageReader& BaseController::currentMessage() { return gameNetOf(ctx_).adapter().reader(); }

engine::Node& BaseController::createTimerNode() {
  auto node = engine::Node::create();
  node->setVisible(false);
  node->setName(std::string(className()) + "_timer");
  displayOf(ctx_).AIR_GROUP().addChild(node);
  // Keeps a reference so that the destructor can detach the node.
  timerNodes_.push_back(node);
  return *node;
}

// The callback writes between begin and SendToGame, so it must not start or send another message
// through the same adapter.
void BaseController::sendDirect(int messageId, const std::function<void(DirectMessage&)>& write) {
  GameNet& net = gameNetOf(ctx_);
  net.adapter().begin(messageId);
  DirectMessage message(ctx_);
  write(message);
  net.SendToGame();
}

void DirectMessage::writeFmt(std::string_view format, const platform::Fields& values) {
  gameNetOf(ctx_).adapter().writeFmt(format, values);
}

void DirectMessage::writeList(std::string_view elementFormat, const std::vector<platform::Fields>& rows) {
  gameNetOf(ctx_).adapter().writeList(elementFormat, rows);
}

}  // namespace client
