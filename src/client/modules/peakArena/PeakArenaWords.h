#pragma once
// The peak arena's words, shared with the sky-palace battle and the replay
// screens, and the display names of players of other servers.

#include <string>

namespace client {

namespace PeakArenaWords {
inline constexpr const char* kFloorTitle = "巅峰之塔%s层";
inline constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七"};
inline constexpr const char* kMyScore = "我的积分：%d";
inline constexpr const char* kNextScore = "进入下层积分：%d";
inline constexpr const char* kPower = "战力：";
inline constexpr const char* kGuild = "帮派：";
inline constexpr const char* kPlayerScore = "玩家积分：";
inline constexpr const char* kFarName = "外域%s服  %s";
inline constexpr const char* kFighting = "战斗中，请稍后";
inline constexpr const char* kScore = "积分：";
inline constexpr const char* kNearName = "%s服  %s";
inline constexpr const char* kFarNameLevel = "外域%s服  %s  %s";
inline constexpr const char* kNearNameLevel = "%s服  %s  %s";
inline constexpr const char* kJoinQuestion = "跨服巅峰争霸赛已经开启，是否加入？";
inline constexpr const char* kJoinTitle = "提  示";
inline constexpr const char* kNotTaking = "未参与";
inline constexpr const char* kScoreChange = "战果%s";
inline constexpr const char* kMovedDown = "积分不足，下降到第%s层";
inline constexpr const char* kMovedUp = "积分升级，上升到第%s层";
inline constexpr const char* kRefreshCooling = "刷新冷却中";
inline constexpr const char* kFightCooling = "冷却中";
inline constexpr const char* kWon = "战斗成功";
inline constexpr const char* kLost = "战斗失败";
}  // namespace PeakArenaWords

// Servers further apart than this are "外域".
inline constexpr int kNearServers = 300;

// The numeral of a floor: 一 to 七 for floors 1 to 7, the decimal number for any other.
std::string floorNumeral(int floor);
// The display name of a player of server `serverId` seen from `ownServerId`: "%s服  %s", or the
// "外域" form for a server more than 300 away.
std::string otherPlatName(int ownServerId, int serverId, const std::string& name);
// The same with a level text between the server and the name.
std::string otherServerDec(int ownServerId, int serverId, const std::string& name,
                           const std::string& levelText);

}  // namespace client
