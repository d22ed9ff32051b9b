#pragma once
// The callbacks a bridge holds by class and slot, and the firings waiting for pump().
// Firing is thread-safe; delivery happens on the pumping thread only.

#include <map>
#include <mutex>

#include "platform/bridge/NativeBridge.h"

namespace platform {

class CallbackQueue {
 public:
  void hold(std::string_view className, std::vector<BridgeCallbackSlot> callbacks);
  bool holds(std::string_view className, std::string_view slot) const;
  // Queues a call of the callback held now under the slot; false when none is held.
  bool fire(std::string_view className, std::string_view slot, BridgeArgs values);
  // Runs the queued calls, oldest first (calls queued meanwhile wait for the next pump).
  void deliver();
  std::size_t waiting() const;

 private:
  static std::string keyOf(std::string_view className, std::string_view slot);
  mutable std::mutex mutex_;
  std::map<std::string, BridgeCallback, std::less<>> held_;
  std::vector<std::pair<BridgeCallback, BridgeArgs>> queued_;
};

}  // namespace platform
