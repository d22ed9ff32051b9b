#pragma once
// A bridge for tests: records every call, answers what the test set, and fires
// callbacks when the test says so (delivered at the next pump()).

#include <map>

#include "platform/bridge/CallbackQueue.h"

namespace platform {

struct BridgeCallRecord {
  std::string className;
  std::string method;
  BridgeArgs args;
  std::vector<std::string> slots;  // the callback slots handed over
};

class ScriptedBridge final : public NativeBridge {
 public:
  // Every later call of `method` of `className` returns `result`. Calls with nothing set fail.
  void answer(std::string_view className, std::string_view method, BridgeResult result);
  // Queues the callback held under `slot` of `className`; false when the client handed none.
  bool fire(std::string_view className, std::string_view slot, BridgeArgs values);
  bool holds(std::string_view className, std::string_view slot) const {
    return callbacks_.holds(className, slot);
  }

  BridgeResult call(std::string_view className, std::string_view method, const BridgeArgs& args = {},
                    std::vector<BridgeCallbackSlot> callbacks = {}) override;
  void pump() override { callbacks_.deliver(); }

  const std::vector<BridgeCallRecord>& calls() const { return calls_; }
  // The calls of one method, oldest first.
  std::vector<BridgeCallRecord> callsOf(std::string_view className, std::string_view method) const;

 private:
  std::map<std::pair<std::string, std::string>, BridgeResult> answers_;
  std::vector<BridgeCallRecord> calls_;
  CallbackQueue callbacks_;
};

}  // namespace platform
