#pragma once
// The mail messages (19001-19004), declared once for the client, the devserver
// and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// One mail. Its attachments: an item stack (type_id, goods_num), prestige, honour, diamonds and
// coins; a revenge mail's text ends in "[revenge]id,server,platform[revenge]".
struct MailVo {
  std::int32_t mail_id = 0;
  std::int32_t player_id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t mail_type = 0;
  std::int32_t type_id = 0;
  std::int32_t goods_num = 0;
  std::int32_t popular_num = 0;
  std::int32_t honour_num = 0;
  std::int32_t golds = 0;
  std::int32_t coins = 0;
  std::int32_t time = 0;
  std::string des;
  template <class V>
  void visit(V& v) {
    v("mail_id", mail_id);
    v("player_id", player_id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("mail_type", mail_type);
    v("type_id", type_id);
    v("goods_num", goods_num);
    v("popular_num", popular_num);
    v("honour_num", honour_num);
    v("golds", golds);
    v("coins", coins);
    v("time", time);
    v("des", des);
  }
};

struct MailListAsk {
  static constexpr platform::MessageIds ids{19001};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(MailListAsk);

struct MailListAnswer {
  static constexpr platform::MessageIds ids{19001};
  std::vector<MailVo> mails;
  template <class V>
  void visit(V& v) {
    v("mails", mails);
  }
};
PLATFORM_RECORD(MailListAnswer);

// 19002 delete, 19003 collect.
struct MailIdRequest {
  static constexpr platform::MessageIds ids{19002, 19003};
  std::int32_t mail_id = 0;
  template <class V>
  void visit(V& v) {
    v("mail_id", mail_id);
  }
};
PLATFORM_RECORD(MailIdRequest);

// 19002, 19003 answers; 19004 a new mail (its byte unused).
struct MailResult {
  static constexpr platform::MessageIds ids{19002, 19003, 19004};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(MailResult);

}  // namespace client
