/*
 * Keeps callbacks under a joined class and slot key and turns each firing into a queued pair of
 * callback and values. Firing copies the callback held at that moment, so replacing it later does
 * not change calls already queued. One mutex guards both the map and the queue.
 */
#include "platform/bridge/CallbackQueue.h"

namespace platform {

std::string CallbackQueue::keyOf(std::string_view className, std::string_view slot) {
  std::string key(className);
  key += '.';
  key += slot;
  return key;
}

void CallbackQueue::hold(std::string_view className, std::vector<BridgeCallbackSlot> callbacks) {
  std::lock_guard lock(mutex_);
  for (auto& slot : callbacks) {
    if (slot.callback) {
      held_[keyOf(className, slot.slot)] = std::move(slot.callback);
    } else {
      // An empty callback clears the slot, so a later fire() returns false instead of queuing an
      // empty function that would throw when run.
      held_.erase(keyOf(className, slot.slot));
    }
  }
}

bool CallbackQueue::holds(std::string_view className, std::string_view slot) const {
  std::lock_guard lock(mutex_);
  return held_.contains(keyOf(className, slot));
}

bool CallbackQueue::fire(std::string_view className, std::string_view slot, BridgeArgs values) {
  std::lock_guard lock(mutex_);
  auto found = held_.find(keyOf(className, slot));
  if (found == held_.end()) return false;
  queued_.emplace_back(found->second, std::move(values));
  return true;
}

void CallbackQueue::deliver() {
  std::vector<std::pair<BridgeCallback, BridgeArgs>> due;
  {
    // The lock covers only the swap: a callback may then call hold() or fire() without deadlocking
    // on this non-recursive mutex, and what it fires lands in the emptied queue.
    std::lock_guard lock(mutex_);
    due.swap(queued_);
  }
  for (auto& [callback, values] : due) callback(values);
}

std::size_t CallbackQueue::waiting() const {
  std::lock_guard lock(mutex_);
  return queued_.size();
}

}  // namespace platform
