/*
 * Plays the native side from a script: a call is logged, its callbacks are held, and the answer
 * set for its class and method is looked up. The lookup happens at call time, so an answer must be
 * set before the code under test makes the call.
 */
#include "platform/bridge/ScriptedBridge.h"

namespace platform {

// Setting an answer again for the same method replaces the earlier one; answers do not queue up.
void ScriptedBridge::answer(std::string_view className, std::string_view method, BridgeResult result) {
  answers_[{std::string(className), std::string(method)}] = std::move(result);
}

bool ScriptedBridge::fire(std::string_view className, std::string_view slot, BridgeArgs values) {
  return callbacks_.fire(className, slot, std::move(values));
}

BridgeResult ScriptedBridge::call(std::string_view className, std::string_view method, const BridgeArgs& args,
                                  std::vector<BridgeCallbackSlot> callbacks) {
  BridgeCallRecord record{std::string(className), std::string(method), args, {}};
  // The slot names are copied before hold() receives the callbacks by move, since the vector
  // cannot be relied on afterwards.
  for (const auto& slot : callbacks) record.slots.push_back(slot.slot);
  calls_.push_back(std::move(record));
  callbacks_.hold(className, std::move(callbacks));
  auto found = answers_.find({std::string(className), std::string(method)});
  // The answer is copied out, so it serves repeated calls; the default BridgeResult has success
  // false.
  return found == answers_.end() ? BridgeResult{} : found->second;
}

std::vector<BridgeCallRecord> ScriptedBridge::callsOf(std::string_view className,
                                                      std::string_view method) const {
  std::vector<BridgeCallRecord> found;
  for (const auto& call : calls_) {
    if (call.className == className && call.method == method) found.push_back(call);
  }
  return found;
}

}  // namespace platform
