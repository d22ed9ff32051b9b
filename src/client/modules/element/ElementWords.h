#pragma once
// The words of the elements: the interface texts by their numbers (1 to 34), the result texts of the
// element answers (0 to 7), and the four element types with their shard names and palette colours.

#include <array>
#include <string_view>

namespace client {

namespace ElementWords {
inline constexpr std::array<std::string_view, 35> kWords = {
    "",
    "我的元素",
    "碎晶购买",
    "碎晶兑换",
    "火之力",
    "土之力",
    "风之力",
    "水之力",
    "火之碎晶",
    "土之碎晶",
    "风之碎晶",
    "水之碎晶",
    "计阶消耗：",
    "[fontColor=00a0e9]\t免费购买[/fontColor][fontColor=ffffff]产出[/fontColor][fontColor=00ff00]随机元素[/"
    "fontColor][fontColor=ffffff]碎晶，免费次数每日重置！[/fontColor]",
    "[fontColor=ffff00]\t尊贵购买[/fontColor][fontColor=ffffff]产出[/fontColor][fontColor=00ff00]全部元素[/"
    "fontColor][fontColor=ffffff]碎晶，每日研究次数越多，越有可能产出大暴击！可获得[/"
    "fontColor][fontColor=00ff00]额外50%，额外100%[/fontColor][fontColor=ffffff]的元素碎晶![/fontColor]",
    "阶",
    "当前等阶：%d阶",
    "%s+%d",
    "下一等阶：%d阶（需要人物等级：%d级）",
    "%d阶加成",
    "%s+%d%%",
    "[fontColor=ffffff]进阶消耗：[/fontColor]%s[fontColor=ff00ff]   金币%d[/fontColor]",
    "以达成",
    "未达成",
    "%s[fontColor=ffffff fontSize=20]转化为[/fontColor]%s",
    "火",
    "土",
    "风",
    "水",
    "获得%d%%暴击",
    "获得%d%s",
    "元素之力提供属性+%d%%",
    "钻石",
    "功能100级开放",
    "[fontColor=ffffff]当前拥有：[/fontColor]%s[fontColor=ff00ff]   金币%d[/fontColor]",
};

// The numbers of the texts the code names.
enum Entry {
  kTabSteps = 1,
  kCellCaption = 3,  // + type
  kShardName = 7,    // + type
  kFreeStudy = 13,
  kPremiumStudy = 14,
  kStepUnit = 15,
  kPresentStep = 16,
  kAttribute = 17,
  kNextStep = 18,
  kBonusStep = 19,
  kPrice = 21,
  kExchangeRow = 24,
  kElementName = 24,  // + type
  kCritical = 29,
  kGained = 30,
  kBonusPercent = 31,
  kDiamonds = 32,
  kLevelGate = 33,
  kHeld = 34,
};

// Entry `number`; "" for a number without one.
constexpr std::string_view word(int number) {
  return number >= 1 && number < static_cast<int>(kWords.size()) ? kWords[static_cast<std::size_t>(number)]
                                                                 : "";
}

inline constexpr std::array<std::string_view, 8> kResults = {
    "失败", "成功", "免费次数已用完", "钻石不足", "转换的碎片数不足", "金币不足", "碎片不足", "人物等级不足",
};

// The text of an answer's result; a code without one reads as the failure it is.
constexpr std::string_view result(int code) {
  return code >= 0 && code < static_cast<int>(kResults.size()) ? kResults[static_cast<std::size_t>(code)]
                                                               : kResults[0];
}
}  // namespace ElementWords

// The element types: 1 fire, 2 earth, 3 wind, 4 water.
namespace ElementType {
inline constexpr int kFirst = 1;
inline constexpr int kLast = 4;
inline constexpr int kCount = 4;
constexpr bool valid(int type) { return type >= kFirst && type <= kLast; }
// The palette entry of each type (red, yellow, green, blue); white for another.
constexpr int color(int type) {
  constexpr std::array<int, 5> kColors = {1, 6, 12, 2, 3};
  return valid(type) ? kColors[static_cast<std::size_t>(type)] : 1;
}
// The shard name of each type.
constexpr std::string_view shardName(int type) {
  return valid(type) ? ElementWords::word(ElementWords::kShardName + type) : "";
}
}  // namespace ElementType

}  // namespace client
