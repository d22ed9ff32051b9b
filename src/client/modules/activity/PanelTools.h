#pragma once
// Small things the activity panels share: their texts, the role they read,
// the windows they lead to and their once-a-second timers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace client {

class ClientContext;
struct RoleVo;

// The text `key` of activity_lang ("" when missing).
std::string activityText(ClientContext& ctx, std::string_view key);
// The entry `n` of the list `key` of activity_lang ("" when missing).
std::string activityText(ClientContext& ctx, std::string_view key, int n);
// The state text of claim state `sign` (0 "未达成", 1 "已领取", 2 "可领取").
std::string claimStateText(ClientContext& ctx, int sign);
// The role in play, or nullptr before its record.
const RoleVo* playerRole(ClientContext& ctx);
void openTopUp(ClientContext& ctx);
void openHelpPage(ClientContext& ctx, int page);

// Calls `tick` every second on `host` (the first one second from now) under the action tag `tag`, until it
// returns false or the tag's action is stopped; a new start under the same tag replaces the old timer.
void runEverySecond(engine::Node& host, int tag, std::function<bool()> tick);

// A countdown of whole seconds on `label`, hosted by `host` under `tag`: days, hours, minutes and seconds at
// once, one second less every second, and "0" once it has reached nothing.
void runDayCountdown(engine::Node& host, int tag, std::shared_ptr<engine::Label> label, int seconds);

// One shake of `node` about its rest point `rest`: to (+6, +4.5), (-3, -4.5), (+3, +1.5), (-6, -3) and back.
void shakeOnce(engine::Node& node, engine::Vec2 rest);

}  // namespace client
