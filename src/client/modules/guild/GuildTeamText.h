#pragma once
// The guild war's words (stage, weekday and placing names, the war's text
// list, the start time) and the quick tap that its list rows answer.

#include <functional>
#include <string>

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

namespace client {

class ClientContext;

// A list row counts a tap released within this many seconds of its press.
inline constexpr double kGuildRowTap = 0.2;

// "8强赛" .. "决赛" for stages 1 to 4, "" for any other.
std::string stageName(ClientContext& ctx, int stage);
// The weekday's name for 1 to 7, "" for any other.
std::string weekdayName(ClientContext& ctx, int day);
// Last season's placing (1, 2, 4, 8), "" for any other.
std::string placingName(ClientContext& ctx, int num);
// Entry `index` of the guild war's text list.
std::string guildWarText(ClientContext& ctx, int index);
// The squad's name for 1 to 3.
std::string squadName(ClientContext& ctx, int squad);
// A time of day in seconds after midnight as hours and two-digit minutes ("9:05", "19:00").
std::string startTimeText(int seconds);
// Runs `tapped` for a press and release on `widget` at most `seconds` apart whose touch began
// inside the visible part of `list`.
void onQuickTap(ClientContext& ctx, engine::Widget& widget, const engine::ScrollView& list, double seconds,
                std::function<void()> tapped);

}  // namespace client
