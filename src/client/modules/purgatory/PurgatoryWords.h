/*
 * Holds the purgatory texts in one table and hands them out by entry number.
 */
#pragma once
// The texts of purgatory's screens, indexed from 1 (entry 0 is unused).

#include <array>
#include <string_view>

namespace client {

// The position is the key: callers pass bare numbers, so inserting or removing a line shifts the
// texts after it. Entries with %s are templates to be filled in before showing.
inline constexpr std::array<std::string_view, 48> PurgatoryWords = {
    "",
    "普通难度",
    "困难难度",
    "噩梦难度",
    "无",
    "声望，宝石精华，经验",
    "概率获得宝石精华，声望，战魂技能卷轴",
    "扫荡功能将自动挑战已通关的所有首领，VIP1及以上玩家免费扫荡，VIP5及以上玩家可每日重置。",
    "挑战失败",
    "次数用完",
    "失败",
    "非vip不能扫荡",
    "扫荡次数已用完",
    "钻石不足",
    "",
    "vip等级不足",
    "重置次数已用完",
    "%s层首领：",
    "每日通关奖励：",
    "首次通关奖励：",
    "战魂技能残卷，洗炼锁，钥匙",
    "%s层",
    "今日已挑战",
    "需要先通关当前难度",
    "无",
    "成功扫荡%s关卡",
    "获得经验：",
    "获得金币：",
    "[fontColor=ffffff]获得物品：[/fontColor]",
    "%s[fontColor=ffffff] x %s[/fontColor]",
    "挑战冷却中",
    "成功",
    "尚未通关",
    "需先挑战上层",
    "是否消耗200钻石进行关卡扫荡？",
    "确 定",
    "取 消",
    "",
    "重  置",
    "挑  战",
    "一键扫荡",
    "是否消耗500钻石进行次数重置？",
    "vip5以上玩家才可使用重置功能。",
    "提 示",
    "等级不足",
    "今天重置次数已满",
    "关卡尚未通关",
    "本次通关没有物品掉落",
};

// Valid entries are 1 to 47; 0, negative numbers and 48 upward give an empty text.
inline std::string_view purgatoryWord(int entry) {
  return entry > 0 && entry < static_cast<int>(PurgatoryWords.size()) ? PurgatoryWords[entry] : "";
}

}  // namespace client
