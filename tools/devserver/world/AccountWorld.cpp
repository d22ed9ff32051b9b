/*
 * Plays the publisher's account, phone and payment services against data held in memory.
 * serveAccounts registers one handler per path; each passes the decoded form to
 * AccountWorld::handle, which takes the lock, routes to a service method, logs the outcome and
 * returns the body. Signed services rebuild the digest from the form and a shared key before they
 * change anything, so a client must join the same pairs in the same order. An account has to be
 * registered before it can be authorized, and an order placed before its receipt is accepted.
 */
#include "tools/devserver/world/AccountWorld.h"

#include <map>
#include <mutex>

#include "client/sdk/appstore/AppStoreDefaults.h"
#include "platform/Json.h"
#include "platform/crypto/Digest.h"
#include "support/Console.h"
#include "tools/peers/http/HttpServices.h"

namespace devserver {
namespace {

namespace keys = client::appstore;
using Fields = std::map<std::string, std::string>;

// sendCode sends nothing: this is the code that bindPhone and resetPassword accept.
constexpr const char* kSmsCode = "123456";

// The form encoding the services sign over: letters, digits, blank, "_" and "-" stay, blanks become "+".
std::string formEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // Without the cast a byte above 0x7F would be negative where char is signed, and the table
    // index below with it.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "%0D%0A";
    } else if (c == ' ') {
      out += '+';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

// For a"b this gives "a&quot;b", and formEncode then makes %22a%26quot%3Bb%22 of it.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("&quot;") : std::string(1, c);
  return out + "\"";
}

// A missing field and an empty one look the same to the callers.
std::string field(const Fields& form, const char* name) {
  auto found = form.find(name);
  return found == form.end() ? "" : found->second;
}

// Pairs are joined in the order given, as a=1&b=2, without sorting or encoding; each caller
// settles both, and a changed order changes the digest.
std::string digestOf(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string joined;
  for (const auto& [name, value] : pairs) joined += (joined.empty() ? "" : "&") + name + "=" + value;
  return platform::md5Hex(joined);
}

// The JSON replies share the same three members; `content` is an empty string unless the caller
// gives one.
std::string answer(int ret, const std::string& msg, const platform::Json& content = "") {
  return platform::dumpJson(platform::Json{{"ret", ret}, {"msg", msg}, {"content", content}});
}

}  // namespace

class AccountWorld {
 public:
  explicit AccountWorld(std::string notifyUrl) : notifyUrl_(std::move(notifyUrl)) {}

  // One lock spans the service and its log entry, so the log keeps the order in which requests
  // took effect. The mutex is not recursive: nothing called from route may lock it again.
  std::string handle(const std::string& path, const Fields& form) {
    std::lock_guard lock(mutex_);
    // Services that check no signature leave this true, and so does an unknown path.
    bool signValid = true;
    std::string body = route(path, form, signValid);
    log_.push_back({path, signValid, body});
    console::print("devserver: " + path + (signValid ? "" : " (bad sign)"));
    return body;
  }
  std::vector<AccountRequestLog> requests() const {
    std::lock_guard lock(mutex_);
    return log_;
  }

 private:
  struct Account {
    // Holds md5(password + md5(password)) for guest accounts and, for the others, whatever the
    // client sent; later logins are compared with it as text.
    std::string digest;
    std::string phone;
  };
  struct Order {
    std::string money;
    bool paid = false;
  };

  std::string route(const std::string& path, const Fields& form, bool& signValid);
  std::string quickRegister(const Fields& form, bool& signValid);
  std::string registerUser(const Fields& form, bool& signValid);
  std::string authorize(const Fields& form);
  std::string changePassword(const Fields& form);
  std::string sendCode(const Fields& form, bool& signValid);
  std::string bindPhone(const Fields& form);
  std::string resetPassword(const Fields& form, bool& signValid);
  std::string order(const Fields& form, bool& signValid);
  std::string notify(const Fields& form, bool& signValid);

  mutable std::mutex mutex_;
  std::string notifyUrl_;
  std::map<std::string, Account> accounts_;
  std::map<std::string, Order> orders_;
  std::vector<AccountRequestLog> log_;
  int nextAccount_ = 1001;
  int nextTicket_ = 1;
  int nextOrder_ = 1;
};

std::string AccountWorld::route(const std::string& path, const Fields& form, bool& signValid) {
  namespace p = keys::path;
  if (path == p::kQuickRegister) return quickRegister(form, signValid);
  if (path == p::kRegister) return registerUser(form, signValid);
  if (path == p::kAuthorize) return authorize(form);
  if (path == p::kChangePassword) return changePassword(form);
  if (path == p::kSendCode) return sendCode(form, signValid);
  if (path == p::kBindPhone) return bindPhone(form);
  if (path == p::kResetPassword) return resetPassword(form, signValid);
  if (path == p::kOrder) return order(form, signValid);
  if (path == peers::paths::kReceiptNotify) return notify(form, signValid);
  if (path == p::kStatistics) {
    // Statistics are not checked for a signature; the flag tells whether tj_data was valid JSON.
    signValid = platform::parseJson(field(form, "tj_data")).has_value();
    return "";
  }
  return answer(0, "unknown service");
}

std::string AccountWorld::quickRegister(const Fields& form, bool& signValid) {
  // The key enters the digest under ov_sign and is not read from the form; extra_data is put in
  // quotes before it is encoded.
  signValid = field(form, "sign") == digestOf({{"extra_data", formEncode(quoted(field(form, "extra_data")))},
                                               {"ov_app_id", formEncode(field(form, "ov_app_id"))},
                                               {"ov_channel", formEncode(field(form, "ov_channel"))},
                                               {"ov_sign", formEncode(keys::kDefaultAccountKey)},
                                               {"time", formEncode(field(form, "time"))}});
  if (!signValid) return answer(0, "签名错误");
  std::string name = "guest" + std::to_string(nextAccount_);
  // The counter moves on here and not above, so both share a number: the first guest gets
  // guest1001 and pw1001, returned as guest1001|pw1001.
  std::string password = "pw" + std::to_string(nextAccount_++);
  accounts_[name].digest = platform::md5Hex(password + platform::md5Hex(password));
  return answer(1, "ok", name + "|" + password);
}

std::string AccountWorld::registerUser(const Fields& form, bool& signValid) {
  std::string name = field(form, "user_name");
  // Here password and user_name are signed as sent, without encoding, unlike the fields around
  // them.
  signValid = field(form, "sign") == digestOf({{"extra_data", formEncode(quoted(field(form, "extra_data")))},
                                               {"ov_app_id", formEncode(field(form, "ov_app_id"))},
                                               {"ov_channel", formEncode(field(form, "ov_channel"))},
                                               {"ov_sign", formEncode(keys::kDefaultAccountKey)},
                                               {"password", field(form, "password")},
                                               {"time", formEncode(field(form, "time"))},
                                               {"user_name", name}});
  if (!signValid) return answer(0, "签名错误");
  if (accounts_.count(name) != 0) return answer(0, "账号已存在");
  accounts_[name].digest = field(form, "password");
  return answer(1, "ok");
}

std::string AccountWorld::authorize(const Fields& form) {
  auto found = accounts_.find(field(form, "user_name"));
  if (found == accounts_.end() || found->second.digest != field(form, "password")) {
    return answer(0, "账号或密码错误");
  }
  return answer(1, "ok", "ticket-" + std::to_string(nextTicket_++));
}

std::string AccountWorld::changePassword(const Fields& form) {
  auto found = accounts_.find(field(form, "user_name"));
  if (found == accounts_.end() || found->second.digest != field(form, "cur_password")) {
    return answer(0, "旧密码错误");
  }
  found->second.digest = field(form, "new_password");
  return answer(1, "ok");
}

std::string AccountWorld::sendCode(const Fields& form, bool& signValid) {
  // Only the key and the time are encoded here, and the pairs are not in alphabetical order.
  signValid = field(form, "sign") == digestOf({{"ov_app_id", field(form, "ov_app_id")},
                                               {"tel_num", field(form, "tel_num")},
                                               {"type", field(form, "type")},
                                               {"ov_sign", formEncode(keys::kDefaultAccountKey)},
                                               {"time", formEncode(field(form, "time"))}});
  return signValid ? answer(1, "ok") : answer(0, "签名错误");
}

std::string AccountWorld::bindPhone(const Fields& form) {
  auto found = accounts_.find(field(form, "user_name"));
  if (found == accounts_.end()) return answer(0, "账号不存在");
  if (field(form, "code") != kSmsCode) return answer(0, "验证码错误");
  found->second.phone = field(form, "tel_num");
  return answer(1, "ok");
}

std::string AccountWorld::resetPassword(const Fields& form, bool& signValid) {
  signValid = field(form, "sign") == digestOf({{"code", field(form, "code")},
                                               {"ov_app_id", field(form, "ov_app_id")},
                                               {"tel_num", field(form, "tel_num")},
                                               {"password", field(form, "password")},
                                               {"ov_sign", formEncode(keys::kDefaultAccountKey)},
                                               {"time", formEncode(field(form, "time"))}});
  if (!signValid) return answer(0, "签名错误");
  if (field(form, "code") != kSmsCode) return answer(0, "验证码错误");
  for (auto& [name, account] : accounts_) {
    // Unbound accounts have an empty phone, which an empty tel_num would otherwise match. The
    // search goes by name order and stops at the first hit, so one account changes even if several
    // share the number.
    if (!account.phone.empty() && account.phone == field(form, "tel_num")) {
      account.digest = field(form, "password");
      return answer(1, "ok");
    }
  }
  return answer(0, "手机号未绑定");
}

std::string AccountWorld::order(const Fields& form, bool& signValid) {
  // Orders with game_id 26 are signed with the other payment key.
  std::string key = field(form, "game_id") == "26" ? keys::kDefaultAltPaymentKey : keys::kDefaultPaymentKey;
  signValid = field(form, "sign") == digestOf({{"channel_id", field(form, "channel_id")},
                                               {"extra_data", field(form, "extra_data")},
                                               {"game_id", field(form, "game_id")},
                                               {"order_data", field(form, "order_data")},
                                               {"pay_sign", formEncode(key)},
                                               {"time", field(form, "time")},
                                               {"user_id", field(form, "user_id")}});
  if (!signValid) return answer(0, "签名错误");
  auto data = platform::parseJson(field(form, "order_data"));
  // The object test has to come first, since looking up a name in an array or a number throws. A
  // missing pay_money turns up as null and is refused, as are 6.5 and "6".
  if (!data || !data->is_object() || !(*data)["pay_money"].is_number_integer())
    return answer(0, "订单数据错误");
  std::string sn = "SN" + std::to_string(nextOrder_++);
  // Kept as decimal text because notify compares text: an amount of 6 is matched by 6 but not by
  // 6.0.
  orders_[sn] = Order{std::to_string((*data)["pay_money"].get<long long>())};
  // The content is JSON inside a JSON string, so the client parses twice.
  platform::Json content = {{"order_sn", sn}, {"notify_url", notifyUrl_}};
  return answer(1, "ok", platform::dumpJson(content));
}

std::string AccountWorld::notify(const Fields& form, bool& signValid) {
  std::string sn = field(form, "order_id");
  std::string text = "order_id=" + sn + "&pay_money=" + field(form, "pay_money") +
                     "&time=" + field(form, "time") + "&user_id=" + field(form, "user_id");
  // The key is appended straight to the text, with no name or &. The fields read here do not tell
  // which key applies, so either is accepted.
  signValid = field(form, "sign") == platform::md5Hex(text + keys::kDefaultPaymentKey) ||
              field(form, "sign") == platform::md5Hex(text + keys::kDefaultAltPaymentKey);
  auto found = orders_.find(sn);
  // `paid` is not looked at, so a repeated receipt gets success again.
  if (!signValid || found == orders_.end() || found->second.money != field(form, "pay_money") ||
      field(form, "ios_param").empty()) {
    return "fail";
  }
  found->second.paid = true;
  return "success";
}

std::shared_ptr<AccountWorld> serveAccounts(peers::HttpServices& http) {
  auto world = std::make_shared<AccountWorld>(http.baseUrl() + peers::paths::kReceiptNotify);
  namespace p = keys::path;
  for (const char* path :
       {p::kQuickRegister, p::kRegister, p::kAuthorize, p::kChangePassword, p::kSendCode, p::kBindPhone,
        p::kResetPassword, p::kOrder, p::kStatistics, peers::paths::kReceiptNotify}) {
    std::string route = path;
    // These two reply with bare text, such as success or an empty body, not JSON.
    bool plainText = route == peers::paths::kReceiptNotify || route == p::kStatistics;
    // Each handler holds a share of the world, so it lives as long as the handlers do, even if the
    // caller drops the returned pointer.
    http.handle(route, [world, route, plainText](const peers::HttpRequestRecord& request) {
      std::string body = world->handle(route, request.form);
      return plainText ? peers::HttpAnswer::ok(body, "text/plain; charset=utf-8")
                       : peers::HttpAnswer::ok(body);
    });
  }
  return world;
}

std::vector<AccountRequestLog> accountRequests(const AccountWorld& world) { return world.requests(); }

}  // namespace devserver
