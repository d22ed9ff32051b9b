#pragma once
// The shared channel texts.

#include <array>

namespace client {

inline constexpr std::array<const char*, 5> SDKWords = {
    "登录失败，请重新登录！",  // 1: the channel login failed
    "充值成功",                // 2: the channel reports a completed top-up
    "注销账号失败，请重试！",  // 3: the channel logout failed
    "钻石",                    // 4: product name after the number of diamonds
    "月卡",                    // 5: product name of the month card
};

}  // namespace client
