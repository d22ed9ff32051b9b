#pragma once
// The publisher's login notice of the demo world, in the notice's own markup:
// "[n]" ends a line, "[cN]" pairs colour the text, "[aN]" pairs size it.

#include "platform/Json.h"

namespace devserver {

inline platform::Json loginNotice() {
  return {{"content1",
           "[a28][c10]本地演示服务器公告[c10][a28][n]"
           "[c1]欢迎来到本地演示服务器。[c1][n]"
           "[c1]所有服务器都连接到本机的游戏服务。[c1][n]"
           "[a22][c2]祝您游戏愉快！[c2][a22][n]"},
          {"content2", "[a28][c10]好久不见[c10][a28][n][c1]欢迎回来！[c1][n]"},
          {"new", "本地演示服务器已开放"},
          {"assert", "服务器维护中，请稍后再来"}};
}

}  // namespace devserver
