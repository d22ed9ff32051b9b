#pragma once
// The base of every feature controller: a name -> method table, the message
// layer (register a handler by method name, send by format, read the message
// being handled), and the helpers the controllers share (timer nodes on the
// air layer). A controller is made once per client through its getInstance.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/FieldValue.h"
#include "platform/net/Record.h"

namespace engine {
class Node;
}  // namespace engine

namespace client {

class ClientContext;

// An inclusive range of message ids, as the controllers list them.
struct IdRange {
  int first;
  int last;
  IdRange(int only) : first(only), last(only) {}  // NOLINT: a single id reads as a range
  IdRange(int from, int to) : first(from), last(to) {}
};

// The controller hooks the core runs over every controller.
enum class ControllerHook { GameStart, GameShown, Logout, Reconnected };

class BaseController {
 public:
  using Method = std::function<void()>;
  // The place of a controller that runs a hook in creation order, after those that ask for a place.
  static constexpr int kAnyPlace = 1000;

  explicit BaseController(ClientContext& ctx) : ctx_(ctx) {}
  virtual ~BaseController();
  BaseController(const BaseController&) = delete;
  BaseController& operator=(const BaseController&) = delete;

  // The class name, for console lines and the start-up order.
  virtual const char* className() const = 0;
  virtual void onEnter() {}
  virtual void onExit() {}

  // --- Lifecycle: the core runs each hook over every controller: first those whose hookPlace
  // for it is lower than kAnyPlace, lowest first, then every other one in creation order ---
  // Where this controller runs `hook` (the game scene opens the fight, chat and menu in that
  // order; logout hides the menu, then stops the fight, cleans chat, the maps and the main screen).
  virtual int hookPlace(ControllerHook hook) const {
    (void)hook;
    return kAnyPlace;
  }
  // The Game state started (enter-game succeeded): ask for what the feature needs.
  virtual void onGameStart() {}
  // The loading bar finished and the game scene shows.
  virtual void onGameShown() {}
  // Logout: reset this controller's per-role state and close what it shows.
  virtual void onLogout() {}
  // The re-login after a reconnect completed (enter-game answered again).
  virtual void onReconnected() {}

  // Adds or replaces the method `name`; a registered id calls whatever holds the name when a message arrives.
  void defineMethod(const std::string& name, Method method);
  bool hasMethod(const std::string& name) const { return methods_.count(name) != 0; }
  // Calls the method `name`; false when the controller has none.
  bool callMethod(const std::string& name);

  // Registers with the game connection a handler of `messageId` that calls the
  // method `methodName` of this controller, looked up when the message arrives.
  void RegisterProtocal(int messageId, const std::string& methodName);
  // Defines the method `methodName` and registers `messageId` to it (see BIND_PROTOCAL).
  void bindProtocal(int messageId, const std::string& methodName, Method method);
  // The registered names no method has yet, as "name (id)"; each is one console
  // line and an assert when the controller's construction ends.
  std::vector<std::string> unboundNames() const;
  // Sends one message when connected ("send MSG to Game: " line; values kept
  // out of the line for ids 10000 to 10199). Dropped with a console line otherwise.
  bool SendFmtToGame(int messageId, std::string_view format, const platform::Fields& values = {});
  // The next fields of the message being handled; zeros past its end.
  platform::Fields ReadFmt(std::string_view format);
  // A list: a 16-bit count, then that many rows of `elementFormat`.
  std::vector<platform::Fields> ReadList(std::string_view elementFormat);
  // The whole record from the message being handled, or nothing when the
  // message is shorter than the record (one console line): the handler returns.
  template <platform::Record T>
  std::optional<T> ReadRecord() {
    T record{};
    if (!platform::readRecord(currentMessage(), record)) return std::nullopt;
    return record;
  }
  // Sends `record` as message `messageId`, as SendFmtToGame does.
  template <platform::Record T>
  bool SendRecord(int messageId, const T& record) {
    platform::FlatRecord flat = platform::flattenRecord(record);
    if (!flat.error.empty()) return refuseSend(messageId, flat.error);
    return SendFmtToGame(messageId, flat.letters, flat.fields);
  }

  // --- Typed messages: what feature code uses ---
  // Binds the message of record `T` to `handler`, under the method name
  // "response<id>": the handler receives the whole record, or is not called
  // when the message is shorter than it (one console line).
  //   on(&RoleController::response13001);          // a record of one message
  //   on<64152>(&RedPacketController::onTakers);    // one message of a record of several
  template <class Self, platform::SingleMessageRecord T>
  void on(void (Self::*handler)(const T&)) {
    bindRecord<T>(T::ids.first(), handler);
  }
  template <int Id, class Self, platform::MessageRecord T>
  requires platform::RecordOfMessage<T, Id>
  void on(void (Self::*handler)(const T&)) { bindRecord<T>(Id, handler); }
  // Sends `record` as its message, with the "send MSG to Game: " console line;
  // false (and a console line) when not connected or when it cannot be encoded.
  template <platform::SingleMessageRecord T>
  bool send(const T& record) {
    return SendRecord(T::ids.first(), record);
  }
  template <int Id, platform::MessageRecord T>
  requires platform::RecordOfMessage<T, Id>
  bool send(const T& record) { return SendRecord(Id, record); }

  // The ids this controller registered, in order.
  const std::vector<int>& registeredIds() const { return registeredIds_; }

 protected:
  ClientContext& ctx() const { return ctx_; }
  // Registers "response<id>" for every id of `ranges`, giving each a method
  // that does nothing yet unless the controller defined one.
  void registerResponses(std::initializer_list<IdRange> ranges);
  // The id of the message being handled (-1 outside a handler).
  int handledMessageId();
  // An invisible node on the air layer that carries this controller's timers.
  engine::Node& createTimerNode();
  // Writes a message directly through the adapter and sends it (no connection check, no console line).
  void sendDirect(int messageId, const std::function<void(class DirectMessage&)>& write);

 private:
  // The message being handled (an empty one that refuses every read outside a handler).
  platform::MessageReader& currentMessage();
  // One console line for a record that cannot be sent; false.
  bool refuseSend(int messageId, const std::string& why);

  template <class T, class Self>
  void bindRecord(int messageId, void (Self::*handler)(const T&)) {
    bindProtocal(messageId, "response" + std::to_string(messageId), [this, handler] {
      std::optional<T> record = ReadRecord<T>();
      if (record) (static_cast<Self*>(this)->*handler)(*record);
    });
  }

  ClientContext& ctx_;
  std::map<std::string, Method, std::less<>> methods_;
  std::vector<int> registeredIds_;
  std::vector<std::pair<int, std::string>> registeredNames_;
  std::vector<std::shared_ptr<engine::Node>> timerNodes_;
};

// The outgoing message while a controller writes it directly.
class DirectMessage {
 public:
  explicit DirectMessage(class ClientContext& ctx) : ctx_(ctx) {}
  void writeFmt(std::string_view format, const platform::Fields& values);
  // The 16-bit count and one row per element.
  void writeList(std::string_view elementFormat, const std::vector<platform::Fields>& rows);

 private:
  ClientContext& ctx_;
};

}  // namespace client

// Binds message `messageId` to the member function `method` of this controller
// under its own name, in the constructor:  BIND_PROTOCAL(13001, response13001);
#define BIND_PROTOCAL(messageId, method) bindProtocal((messageId), #method, [this] { this->method(); })
