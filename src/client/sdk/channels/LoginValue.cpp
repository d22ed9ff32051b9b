/*
 * Maps the name of a login value to the member of the connection record that holds it, so reading,
 * storing and clearing share one switch. The account id is a plain string and not an optional, so
 * all three functions deal with it before they ask for a slot.
 */
#include "client/sdk/channels/LoginValue.h"

namespace client {
namespace {

// The optional field behind `value` (const or not, as `cfg`); nullptr for the account id.
template <class Cfg>
auto* slotOf(Cfg& cfg, LoginValue value) {
  using Slot = decltype(&cfg.uid);
  // The null results are cast because all returns must agree on one type. Callers dereference the
  // slot unchecked, so a value added to the enum needs its own case here.
  switch (value) {
    case LoginValue::account_id:
      return Slot{nullptr};
    case LoginValue::uid:
      return &cfg.uid;
    case LoginValue::token:
      return &cfg.token;
    case LoginValue::sid:
      return &cfg.sid;
    case LoginValue::session_id:
      return &cfg.session_id;
    case LoginValue::sessionId:
      return &cfg.sessionId;
    case LoginValue::cid:
      return &cfg.cid;
    case LoginValue::gid:
      return &cfg.gid;
    case LoginValue::uname:
      return &cfg.uname;
  }
  return Slot{nullptr};
}

}  // namespace

std::optional<std::string> readLoginValue(const ClientCfg& cfg, LoginValue value) {
  if (value == LoginValue::account_id) {
    if (cfg.account_id.empty()) return std::nullopt;
    return cfg.account_id;
  }
  return *slotOf(cfg, value);
}

void storeLoginValue(ClientCfg& cfg, LoginValue value, std::string text) {
  if (value == LoginValue::account_id) {
    cfg.account_id = std::move(text);
  } else {
    *slotOf(cfg, value) = std::move(text);
  }
}

void clearLoginValue(ClientCfg& cfg, LoginValue value) {
  if (value == LoginValue::account_id) {
    cfg.account_id.clear();
  } else {
    slotOf(cfg, value)->reset();
  }
}

}  // namespace client
