#pragma once
// The login road's messages, declared once for the client, the devserver and
// the tests. The answers to every account login (10000 and the channels'
// 10100 to 10199) begin with the same head.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// 10000: the account login, signed with the login key.
struct AccountLoginRequest {
  static constexpr platform::MessageIds ids{10000};
  std::int32_t time = 0;
  std::string account;
  std::int16_t channel = 0;
  std::string sign;
  template <class V>
  void visit(V& v) {
    v("time", time);
    v("account", account);
    v("channel", channel);
    v("sign", sign);
  }
};
PLATFORM_RECORD(AccountLoginRequest);

// The head of every account-login answer; the whole answer to 10000.
struct LoginHead {
  static constexpr platform::MessageIds ids{10000};
  std::int32_t code = 0;  // -2 full, -1 refused, 0 no role yet, else roles
  std::int8_t unused_c = 0;
  std::int32_t unused_i = 0;
  template <class V>
  void visit(V& v) {
    v("code", code);
    v("unused_c", unused_c);
    v("unused_i", unused_i);
  }
};
PLATFORM_RECORD(LoginHead);

// A channel login request of two or three texts (ticket, sid, uid, … and the channel id as text).
struct ChannelLoginPair {
  static constexpr platform::MessageIds ids{10100, 10103, 10106, 10107, 10108, 10109, 10110, 10120, 10195};
  std::string first;
  std::string second;
  template <class V>
  void visit(V& v) {
    v("first", first);
    v("second", second);
  }
};
PLATFORM_RECORD(ChannelLoginPair);
struct ChannelLoginTriple {
  static constexpr platform::MessageIds ids{10101, 10102, 10104, 10105, 10111};
  std::string first;
  std::string second;
  std::string third;
  template <class V>
  void visit(V& v) {
    v("first", first);
    v("second", second);
    v("third", third);
  }
};
PLATFORM_RECORD(ChannelLoginTriple);

// 10100, 10120: the head, the account id and the access token.
struct LoginTokenAnswer {
  static constexpr platform::MessageIds ids{10100, 10120};
  LoginHead head;
  std::string account_id;
  std::string access_token;
  template <class V>
  void visit(V& v) {
    v("head", head);
    v("account_id", account_id);
    v("access_token", access_token);
  }
};
PLATFORM_RECORD(LoginTokenAnswer);

// 10101, 10193 to 10199: the head, the account id and the channel's JSON text.
struct LoginJsonAnswer {
  static constexpr platform::MessageIds ids{10101, 10193, 10194, 10195, 10196, 10197, 10198, 10199};
  LoginHead head;
  std::string account_id;
  std::string json;
  template <class V>
  void visit(V& v) {
    v("head", head);
    v("account_id", account_id);
    v("json", json);
  }
};
PLATFORM_RECORD(LoginJsonAnswer);

// 10102 to 10111: the head and the account id.
struct LoginAccountAnswer {
  static constexpr platform::MessageIds ids{10102, 10103, 10104, 10105, 10106,
                                            10107, 10108, 10109, 10110, 10111};
  LoginHead head;
  std::string account_id;
  template <class V>
  void visit(V& v) {
    v("head", head);
    v("account_id", account_id);
  }
};
PLATFORM_RECORD(LoginAccountAnswer);

// One role of the 10002 answer.
struct RoleListRow {
  std::int32_t id = 0;
  std::string name;
  std::int8_t job = 0;
  std::int8_t turn = 0;
  std::int16_t turn_level = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("name", name);
    v("job", job);
    v("turn", turn);
    v("turn_level", turn_level);
  }
};
PLATFORM_RECORD(RoleListRow);

// 10002 request: the account's roles on this server; no fields.
struct RoleListRequest {
  static constexpr platform::MessageIds ids{10002};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(RoleListRequest);

// 10002 answer: the account's roles on this server.
struct RoleListAnswer {
  static constexpr platform::MessageIds ids{10002};
  std::vector<RoleListRow> roles;
  template <class V>
  void visit(V& v) {
    v("roles", roles);
  }
};
PLATFORM_RECORD(RoleListAnswer);

// 10003: create a role.
struct CreateRoleRequest {
  static constexpr platform::MessageIds ids{10003};
  std::int8_t job = 0;
  std::int8_t sex = 0;
  std::string name;
  std::string channel_text;
  std::int16_t channel = 0;
  std::string device_id;
  std::string platform;
  template <class V>
  void visit(V& v) {
    v("job", job);
    v("sex", sex);
    v("name", name);
    v("channel_text", channel_text);
    v("channel", channel);
    v("device_id", device_id);
    v("platform", platform);
  }
};
PLATFORM_RECORD(CreateRoleRequest);

// 10003 answer: the result (1 created) and the new role's id.
struct CreateRoleAnswer {
  static constexpr platform::MessageIds ids{10003};
  std::int8_t result = 0;
  std::int32_t role_id = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("role_id", role_id);
  }
};
PLATFORM_RECORD(CreateRoleAnswer);

// 10004: enter the game with a role, signed with the login key.
struct EnterGameRequest {
  static constexpr platform::MessageIds ids{10004};
  std::int32_t role_id = 0;
  std::int32_t time = 0;
  std::string sign;
  template <class V>
  void visit(V& v) {
    v("role_id", role_id);
    v("time", time);
    v("sign", sign);
  }
};
PLATFORM_RECORD(EnterGameRequest);

// 10004 answer: the result (1 entered).
struct EnterGameAnswer {
  static constexpr platform::MessageIds ids{10004};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(EnterGameAnswer);

// 10008 push: kicked out, with the reason and what to do (0 reconnect, 1 quit).
struct KickRecord {
  static constexpr platform::MessageIds ids{10008};
  std::int8_t reason = 0;
  std::int8_t action = 0;
  template <class V>
  void visit(V& v) {
    v("reason", reason);
    v("action", action);
  }
};
PLATFORM_RECORD(KickRecord);

}  // namespace client
