/*
 * Keeps each registered object in a list for its priority, ordered by a number that grows with
 * every registration, and walks these lists on each tick. A second index from object to priority
 * and number serves the look-ups and tells the walk whether an entry is still current, so adding
 * and removing must change both together.
 */
#include "client/core/Runner.h"

#include <cassert>
#include <utility>
#include <vector>

namespace client {

bool Runner::AddRunObj(RunObject* object, int priority) {
  assert(object != nullptr);
  assert(priority >= kFirstPriority && priority <= kLastPriority);
  if (registered_.count(object) != 0) return false;
  ++counter_;
  registered_[object] = Registration{priority, counter_};
  lists_[priority][counter_] = object;
  return true;
}

void Runner::RemoveRunObj(RunObject* object) {
  auto found = registered_.find(object);
  if (found == registered_.end()) return;
  lists_[found->second.priority].erase(found->second.number);
  registered_.erase(found);
}

void Runner::Update(double now_time, double elapse_time) {
  std::vector<std::pair<std::uint64_t, RunObject*>> walk;
  for (int priority = kFirstPriority; priority <= kLastPriority; ++priority) {
    auto list = lists_.find(priority);
    if (list == lists_.end() || list->second.empty()) continue;
    // Walks a copy, since an object's Update may add to or erase from this very list.
    walk.assign(list->second.begin(), list->second.end());
    for (const auto& [number, object] : walk) {
      auto still = registered_.find(object);
      // The number must match too: an object registered as 5, then removed and added again as 9
      // during the walk, is not called through its old entry.
      if (still == registered_.end() || still->second.number != number) continue;
      object->Update(now_time, elapse_time);
    }
  }
}

bool Runner::isRegistered(const RunObject* object) const { return registered_.count(object) != 0; }

int Runner::priorityOf(const RunObject* object) const {
  auto found = registered_.find(object);
  return found == registered_.end() ? 0 : found->second.priority;
}

}  // namespace client
