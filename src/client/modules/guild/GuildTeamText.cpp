/*
 * Looks up the guild war's words by index and tells quick taps from longer touches. The name
 * functions check their index before the lookup, while guildWarText passes its index on unchecked.
 */
#include "client/modules/guild/GuildTeamText.h"

#include <memory>

#include "client/core/ClientInfo.h"
#include "client/language/TextTables.h"
#include "client/utils/UITools.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

namespace client {
namespace {

std::string label(ClientContext& ctx, const char* key, int index) {
  return std::string(textsOf(ctx).label("guild_lang", key, index));
}

}  // namespace

std::string stageName(ClientContext& ctx, int stage) {
  return stage >= 1 && stage <= 4 ? label(ctx, "guildTeamFightContent1_1", stage) : std::string();
}

std::string weekdayName(ClientContext& ctx, int day) {
  return day >= 1 && day <= 7 ? label(ctx, "guildTeamFightContent5_1", day) : std::string();
}

// The placing itself is the table index, so the valid entries are not consecutive.
std::string placingName(ClientContext& ctx, int num) {
  return num == 1 || num == 2 || num == 4 || num == 8 ? label(ctx, "guildTeamFightContent4", num)
                                                      : std::string();
}

std::string guildWarText(ClientContext& ctx, int index) {
  return label(ctx, "guildTeamFightContent5", index);
}

std::string squadName(ClientContext& ctx, int squad) {
  return squad >= 1 && squad <= 3 ? label(ctx, "guildTeamFightContent2_1", squad) : std::string();
}

// Leftover seconds are dropped: 32700 gives 9 hours and a rest of 300, so "9:05". Hours do not
// wrap at 24.
std::string startTimeText(int seconds) {
  const int hours = seconds / 3600;
  const int minutes = seconds % 3600 / 60;
  return std::to_string(hours) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
}

void onQuickTap(ClientContext& ctx, engine::Widget& widget, const engine::ScrollView& list, double seconds,
                std::function<void()> tapped) {
  // The listener is copyable, and the shared pointer makes its copies use one press time.
  auto pressedAt = std::make_shared<double>(0);
  widget.setTouchEnabled(true);
  // The context and the list are captured by reference and must outlive the listener.
  widget.addTouchEventListener([&ctx, &list, seconds, pressedAt, tapped = std::move(tapped)](
                                   engine::Widget& touched, engine::TouchEventType type) {
    if (type == engine::TouchEventType::Began) *pressedAt = infoOf(ctx).now_time;
    if (type != engine::TouchEventType::Ended) return;
    // With a limit of 0.2, a press at 10.0 released at 10.1 counts, one released at 10.5 does not.
    if (infoOf(ctx).now_time - *pressedAt > seconds || !UITools::isInScroll(list, touched)) return;
    tapped();
  });
}

}  // namespace client
