#pragma once
// The login road's fixed texts: the results of role creation, the kick-out
// reasons and the dialogs of the login head.

#include <string_view>

namespace client::LoginTexts {

inline constexpr std::string_view kTitle = "提  示";
inline constexpr std::string_view kConfirm = "确 认";
inline constexpr std::string_view kLoginFailed = "登录失败，请重新登录";
inline constexpr std::string_view kServerFull = "服务器爆满，请耐心等待";
inline constexpr std::string_view kCancel = "取消";
inline constexpr std::string_view kReconnect = "重连";

// The text of a role-creation result; empty for 1 and for codes without a text.
inline std::string_view createResult(int result) {
  switch (result) {
    case 0:
      return "创建失败";
    case 2:
      return "非法字符串";
    case 3:
      return "非法长度";
    case 4:
      return "名字已存在";
    case 5:
      return "请求太频繁";
    case 6:
      return "包含敏感词";
    default:
      return "";
  }
}

// The text of a kick-out reason; empty above 4.
inline std::string_view kickReason(int reason) {
  switch (reason) {
    case 0:
      return "未知原因";
    case 1:
      return "您的账号在别处登录";
    case 2:
      return "服务器问题，请联系GM";
    case 3:
      return "服务器维护中";
    case 4:
      return "游戏有重要更新";
    default:
      return "";
  }
}

}  // namespace client::LoginTexts
