#pragma once
// The fight's word table: index -> text; an index without a text is "".

#include <string>

namespace client::FightWords {

inline constexpr const char* kWords[] = {
    "失败",
    "成功",
    "玩家被保护中",
    "抢夺次数已用完",
    "",
    "",
    "",
    "",
    "",
    "",
    "抢夺次数：%d次",
    "你正在保护时间中，对其他玩家进行pk将取消保护状态",
    "",
    "掠夺",
    "",
    "",
    "保护状态中：%s",
    "是否消耗500钻石显示玩家名称和等级？",
    "是否花费%d钻石购买一次掠夺次数？",
    "是否花费%d金币刷新当前列表？",
    "提  示",
    "已处于查询状态",
    "野外PK玩法20级开启",
    "当前场景没有找到其他玩家",
};

inline std::string word(int index) {
  constexpr int kCount = static_cast<int>(sizeof(kWords) / sizeof(kWords[0]));
  return index >= 0 && index < kCount ? kWords[index] : "";
}

}  // namespace client::FightWords
