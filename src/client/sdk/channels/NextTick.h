#pragma once
// Runs work on the next tick of the client, never from inside the caller: a
// channel whose answer comes back at once cannot recurse through it. The work
// is dropped when the owner goes away first.

#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "support/LifetimeGuard.h"

namespace client {

class ClientContext;

class NextTick {
 public:
  explicit NextTick(ClientContext& ctx) : ctx_(ctx) {}
  ~NextTick();
  NextTick(const NextTick&) = delete;
  NextTick& operator=(const NextTick&) = delete;

  // Queues `work` for the next pass of the scene's schedules.
  void later(std::function<void()> work);

 private:
  ClientContext& ctx_;
  engine::NodePtr node_;
  support::LifetimeGuard life_;
};

}  // namespace client
