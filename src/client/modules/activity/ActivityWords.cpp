/*
 * Keeps the activity panels' texts in two constant tables, looked up by row number and by result
 * code. Both lookups check the index first and return views of string literals, valid for the
 * whole run. The level caption fills formats from the same word table with numbers.
 */
#include "client/modules/activity/ActivityWords.h"

#include <array>

#include "client/language/TextFormat.h"

namespace client {
namespace {

constexpr std::array<std::string_view, 34> kWords = {
    "失败",
    "成功",
    "钻石不足",
    "同类型已购买",
    "奖励已领取",
    "已领取",
    "未达成",
    "%s可以领取",
    "",
    "普通投资",
    "豪华投资",
    "钻石不足",
    "vip%d及以上玩家才可购买",
    "vip等级不足",
    "级",
    "%d转%d",
    "%d转",
    "",
    "",
    "活动倒计时：",
    "活动未开启",
    "是否使用%d钻石购买一次培养次数？",
    "提示",
    "成长中",
    "可收获",
    "已收获",
    "浇水成功",
    "浇水中",
    "旋转中......",
    "是否消耗1000钻石再次获得返利倍数?",
    "提  示",
    "[fontColor=ffffff]  恭喜您获得充值[/fontColor][fontColor=00ff00]%s[/fontColor][fontColor=ffffff]"
    "倍返利，是否马上进行充值？[/fontColor]",
    "倍",
    "已充值",
};

constexpr std::array<std::string_view, 5> kResults = {"失败", "成功", "钻石不足", "今天次数已用完",
                                                      "当天返利已使用"};

// Rows of kWords; inserting or removing an entry before them shifts these numbers too.
constexpr int kLevel = 14;
constexpr int kTurnAndLevel = 15;
constexpr int kTurn = 16;

}  // namespace

std::string_view activityWord(int row) {
  if (row < 0 || row >= static_cast<int>(kWords.size())) return "";
  return kWords[static_cast<std::size_t>(row)];
}

std::string_view activityResultWord(int code) {
  if (code < 0 || code >= static_cast<int>(kResults.size())) return "";
  return kResults[static_cast<std::size_t>(code)];
}

std::string activityLevelCaption(int lv) {
  // Exactly 100 stays a plain "100级"; 101 becomes "1转1", 200 becomes "2转" and 250 becomes "2转50".
  if (lv <= 100) return std::to_string(lv) + std::string(activityWord(kLevel));
  int turn = lv / 100;
  int rest = lv % 100;
  if (rest == 0) return fillText(activityWord(kTurn), turn);
  return fillText(activityWord(kTurnAndLevel), turn, rest);
}

}  // namespace client
