#pragma once
// Calls into the native side by class and method name. Results come back at
// once; everything later comes back through callbacks, which are queued and
// delivered only by pump(), on the thread that pumps.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"

namespace platform {

// Arguments are JSON values: text, integer, boolean, double, or one record for Sdk calls.
using BridgeArgs = std::vector<Json>;
using BridgeCallback = std::function<void(const BridgeArgs& values)>;

struct BridgeCallbackSlot {
  std::string slot;  // a name from BridgeCalls.h
  BridgeCallback callback;
};

struct BridgeResult {
  bool success = false;
  Json value;  // text or record; null when the call gives nothing back
};

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  // Calls `method` of `className`; `callbacks` replace those the class held under the same
  // slot names. An unknown class or method fails. Never runs a callback itself.
  virtual BridgeResult call(std::string_view className, std::string_view method, const BridgeArgs& args = {},
                            std::vector<BridgeCallbackSlot> callbacks = {}) = 0;
  // Runs the callbacks fired since the last pump, oldest first.
  virtual void pump() = 0;
};

}  // namespace platform
