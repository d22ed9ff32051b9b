#pragma once
// The chat messages (11000-11002), declared once for the client, the devserver
// and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// A chat line. type: 1 world, 2 guild, 3 cross-server, 10 system notice.
struct ChatVo {
  static constexpr platform::MessageIds ids{11000};
  std::int8_t type = 0;
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::string name;
  std::int8_t sex = 0;
  std::int16_t title = 0;
  std::int8_t vip = 0;
  std::int32_t timestamp = 0;
  std::string content;
  std::int8_t job = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("name", name);
    v("sex", sex);
    v("title", title);
    v("vip", vip);
    v("timestamp", timestamp);
    v("content", content);
    v("job", job);
  }
};
PLATFORM_RECORD(ChatVo);

// 11000 to the server: a line of the player's on a channel (1, 2 or 3).
struct ChatSendRequest {
  static constexpr platform::MessageIds ids{11000};
  std::int8_t type = 0;
  std::string text;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("text", text);
  }
};
PLATFORM_RECORD(ChatSendRequest);

// 11001 (world and guild) and 11002 (cross-server): the history is asked with no body.
struct ChatHistoryAsk {
  static constexpr platform::MessageIds ids{11001, 11002};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ChatHistoryAsk);

struct ChatHistoryAnswer {
  static constexpr platform::MessageIds ids{11001, 11002};
  std::vector<ChatVo> lines;
  template <class V>
  void visit(V& v) {
    v("lines", lines);
  }
};
PLATFORM_RECORD(ChatHistoryAnswer);

}  // namespace client
