#pragma once
// The escort's texts.

#include <array>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

namespace client::EscortGoodsLang {

// The result texts of the escort's answers, by code (0 to 14).
inline constexpr std::array<const char*, 15> result = {"失败",
                                                       "成功",
                                                       "押宝次数已达上限",
                                                       "钻石不足",
                                                       "玩家等级未满60级",
                                                       "当前正在运宝",
                                                       "此宝进入保护区,不可抢夺",
                                                       "此宝正在被其他玩家攻击",
                                                       "来晚了，此宝已被其他玩家抢夺光",
                                                       "失败",
                                                       "抢夺次数不足",
                                                       "没有被劫宝",
                                                       "解救好友宝过期",
                                                       "不可抢夺自己的宝哦",
                                                       "此宝进入保护区,不可抢夺"};
inline constexpr int kOwnShip = 13;

// The escort count hints by VIP step.
inline constexpr std::array<const char*, 4> tips = {"(VIP3可以额外获得一次)", "(VIP5可以额外获得一次)",
                                                    "(VIP8可以额外获得一次)", "V8及以上(6/6)"};
// Ship pictures of gold and shard cargo, filled with the grade.
inline constexpr const char* kGoldRoute = "escort/res/gold%s.png";
inline constexpr const char* kEnergyRoute = "escort/res/energy%s.png";
inline constexpr const char* state = "状态：可抢夺(%s/2)";

inline constexpr const char* kNoEscortsLeft = "航海次数已经用完";
inline constexpr const char* kTimeLeft = "剩余时间:";
inline constexpr const char* kNoRobberiesLeft = "抢夺次数已达上限,不要太贪心哦";
inline constexpr const char* kCoolingDown = "正在冷却中，请等待";
inline constexpr const char* kFree = "免费";
inline constexpr const char* kRob = "抢夺";
inline constexpr const char* kClose = "关闭";
inline constexpr const char* rescue = "正遭到劫匪抢夺";

// The cargo's text by goods id ("" for an unknown one).
inline const char* content(int goodsId) {
  switch (goodsId) {
    case 1000:
      return "金币*";
    case 1010:
      return "火之碎晶*";
    case 1011:
      return "土之碎晶*";
    case 1012:
      return "风之碎晶*";
    case 1013:
      return "水之碎晶*";
    default:
      return "";
  }
}

// The texts before and after a record's content, by record type 1 to 5 (two empty texts otherwise).
inline std::pair<const char*, const char*> record(int type) {
  switch (type) {
    case 1:
      return {"  开始运送", ""};
    case 2:
      return {"  完成运送送，获得", ""};
    case 3:
      return {"  糟了，", "对你发起抢夺，速度请求支援，以免损失。"};
    case 4:
      return {"  悲剧啊，", "对你发起抢夺，运宝奖励损失10%"};
    case 5:
      return {"  好友", "路见不平，拔刀相助，赶走了劫匪，挽回损失。"};
    default:
      return {"", ""};
  }
}

// A record's time (seconds since 1970) as local "YYYY-MM-DD hh:mm:ss".
inline std::string dateText(long long seconds) {
  const std::time_t at = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&at, &local) == nullptr) return "";
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

}  // namespace client::EscortGoodsLang
