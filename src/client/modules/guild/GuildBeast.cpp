/*
 * Repeats a request for the beast's state on a node, using the action's tag to recognise a poller
 * already running.
 */
#include "client/modules/guild/GuildBeast.h"

#include "client/modules/guild/GuildController.h"
#include "engine/actions/Composites.h"
#include "engine/scene/Node.h"

namespace client {

void startBeastPoller(ClientContext& ctx, engine::Node& node, int tag) {
  if (node.actionByTag(tag) != nullptr) return;
  // The delay comes first, so a caller wanting the state immediately must ask itself.
  auto poll = engine::repeatForever(
      engine::sequenceOf(engine::delayTime(kBeastPollSeconds),
                         engine::callFunc([&ctx] { GuildController::getInstance(ctx).request18030(); })));
  poll->setTag(tag);
  node.runAction(std::move(poll));
}

}  // namespace client
