#pragma once
// The title messages, declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// One attribute bonus of a worn title: property type and value.
struct TitlePropRow {
  std::int8_t type = 0;
  std::int32_t num = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("num", num);
  }
};

struct TitleRow {
  std::int8_t type = 0;
  std::string name;
  std::string desc;
  std::int8_t is_dress = 0;  // above 0 when worn
  std::int8_t is_open = 0;   // 1 when achieved
  std::vector<TitlePropRow> prop;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("name", name);
    v("desc", desc);
    v("is_dress", is_dress);
    v("is_open", is_open);
    v("prop", prop);
  }
};

// 33000 answer: the player's titles.
struct TitleListRecord {
  static constexpr platform::MessageIds ids{33000};
  std::vector<TitleRow> titles;
  template <class V>
  void visit(V& v) {
    v("titles", titles);
  }
};
PLATFORM_RECORD(TitleListRecord);

// The title requests that carry no fields: the own titles (33000) and the cross-server seats (30174).
struct TitleAsk {
  static constexpr platform::MessageIds ids{33000, 30174};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(TitleAsk);

// 33001 request: the title type to wear, 0 for none.
struct TitleWearRequest {
  static constexpr platform::MessageIds ids{33001};
  std::int8_t type = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
  }
};
PLATFORM_RECORD(TitleWearRequest);

// 33001 answer: 1 worn, else an error code.
struct TitleWearAnswer {
  static constexpr platform::MessageIds ids{33001};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(TitleWearAnswer);

// 33002 push: a title gained (gained above 0) or lost.
struct TitleChangeRecord {
  static constexpr platform::MessageIds ids{33002};
  std::int8_t gained = 0;
  std::int8_t type = 0;
  template <class V>
  void visit(V& v) {
    v("gained", gained);
    v("type", type);
  }
};
PLATFORM_RECORD(TitleChangeRecord);

// 30174 answer: the seats of the cross-server titles; ids 0, 0, 0 is a vacant seat.
struct CrossTitleSeat {
  std::int8_t title_id = 0;
  std::int32_t role_id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t job = 0;
  std::string name;
  std::string desc;
  bool is_empty() const { return role_id == 0 && server_id == 0 && plat_id == 0; }
  template <class V>
  void visit(V& v) {
    v("title_id", title_id);
    v("role_id", role_id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("job", job);
    v("name", name);
    v("desc", desc);
  }
};
struct CrossTitleListRecord {
  static constexpr platform::MessageIds ids{30174};
  std::vector<CrossTitleSeat> seats;
  template <class V>
  void visit(V& v) {
    v("seats", seats);
  }
};
PLATFORM_RECORD(CrossTitleListRecord);

}  // namespace client
