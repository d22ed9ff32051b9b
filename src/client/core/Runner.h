#pragma once
// The per-tick runner: four priority lists walked in the order 1 to 4.
// Priority 1 holds the game connection, 3 the message queue and animating
// views, 4 the gem view; nothing uses 2.

#include <cstdint>
#include <map>
#include <unordered_map>

#include "client/core/RunObject.h"

namespace client {

class Runner {
 public:
  static constexpr int kFirstPriority = 1;
  static constexpr int kLastPriority = 4;

  // Registers `object` at `priority` (1 to 4). Returns false, changing nothing,
  // when the object is already registered.
  bool AddRunObj(RunObject* object, int priority = kLastPriority);
  // Forgets `object`; an unregistered object is ignored. Safe from inside its own Update.
  void RemoveRunObj(RunObject* object);
  // Walks the lists 1 to 4. An object removed during the walk before its turn is
  // skipped; one added to a later priority runs this tick, to the current one next tick.
  void Update(double now_time, double elapse_time);

  bool isRegistered(const RunObject* object) const;
  // Priority of a registered object; 0 when it is not registered.
  int priorityOf(const RunObject* object) const;
  int size() const { return static_cast<int>(registered_.size()); }

 private:
  struct Registration {
    int priority = 0;
    std::uint64_t number = 0;
  };
  std::map<int, std::map<std::uint64_t, RunObject*>> lists_;
  std::unordered_map<const RunObject*, Registration> registered_;
  std::uint64_t counter_ = 0;
};

class ClientContext;
// The context's runner.
Runner& runnerOf(ClientContext& ctx);
}  // namespace client
