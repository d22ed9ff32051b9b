/*
 * Defers work through a hidden scene node, created on first use and removed with its owner.
 */
#include "client/sdk/channels/NextTick.h"

#include "client/core/display/Display.h"

namespace client {

NextTick::~NextTick() {
  if (node_) node_->removeFromParent();
}

void NextTick::later(std::function<void()> work) {
  if (!node_) {
    node_ = engine::Node::create();
    node_->setVisible(false);
    node_->setName("channel_timer");
    displayOf(ctx_).AIR_GROUP().addChild(node_);
  }
  // The callback carries its own watch, so it can skip the work once the owner is gone.
  support::LifetimeGuard::Watch alive = life_.watch();
  node_->scheduleOnce(
      [alive, work = std::move(work)](double) {
        if (alive) work();
      },
      0);
}

}  // namespace client
