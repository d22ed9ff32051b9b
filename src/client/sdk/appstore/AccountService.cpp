/*
 * Builds the form fields of the account requests, posts them through one shared helper and reacts
 * when a success comes back. Signed requests hash their fields together with the account key,
 * which itself stays out of the posted fields. Quick registration fills the name and password in
 * ClientCfg; registration and authorisation read them from there, and authorisation turns them
 * into the ticket in `sid`. Answers arrive after the call has returned, so the callbacks keep
 * their own copies of the texts they need. ClientCfg is updated before the account event fires, so
 * a listener sees the new state.
 */
#include "client/sdk/appstore/AccountService.h"

#include "client/ClientCfg.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/core/ports/LoginPort.h"
#include "client/sdk/appstore/AppStoreDefaults.h"
#include "client/sdk/appstore/AppStoreEnv.h"
#include "client/sdk/appstore/PublisherPost.h"
#include "client/utils/StringUtils.h"
#include "platform/http/FormBody.h"

namespace client::appstore {
namespace {

constexpr const char* kChannelWord = "appstore";
constexpr std::chrono::milliseconds kTimeout{5000};

// Keeps the order of the list. Encoding is left to FormBody, so callers pass plain values here,
// unlike many of the values they put into a sign.
std::string formOf(const Pairs& fields) {
  platform::FormBody body;
  for (const auto& [name, value] : fields) body.add(name, value);
  return body.text();
}

// Encodes a value for a sign. When urlencode gives no result the value counts as empty, and the
// sign is still computed.
std::string E(const std::string& value) { return urlencode(value).value_or(""); }

}  // namespace

std::string AccountService::url(const char* path) const { return env_.settings.accountHost + path; }

void AccountService::post(const char* path, const Pairs& fields,
                          std::function<void(const PublisherAnswer&)> onSuccess) {
  // The callback refers to the environment object itself, not to this local name, so the reference
  // stays valid after post returns for as long as that object lives.
  AppStoreEnv& env = env_;
  postToPublisher(env_, url(path), formOf(fields), kTimeout,
                  [&env, onSuccess = std::move(onSuccess)](const PublisherAnswer& answer) {
                    if (answer.kind == AnswerKind::Refusal) {
                      env.showMsg(answer.msg);
                    } else if (answer.kind == AnswerKind::Success) {
                      onSuccess(answer);
                    }
                  });
}

// Device text and time are built once and used for both the sign and the fields. A second clock
// reading could fall in the next second, and the posted time would no longer match the signed one.
void AccountService::oneKeyReg() {
  const AppStoreSettings& s = env_.settings;
  std::string device = deviceBlock(buildOf(env_.ctx), infoOf(env_.ctx));
  std::string time = std::to_string(env_.unixNow());
  // signOf does not sort, so the order of these pairs is part of the sign. `ov_sign` carries the
  // account key and is hashed but not posted, while `reg_type` is posted but not hashed. The
  // device text goes through toQuot for the sign only.
  std::string sign = signOf({{"extra_data", E(toQuot(device))},
                             {"ov_app_id", E(s.app_id)},
                             {"ov_channel", E(kChannelWord)},
                             {"ov_sign", E(s.accountKey)},
                             {"time", E(time)}});
  AppStoreEnv& env = env_;
  post(path::kQuickRegister,
       {{"reg_type", "4"},
        {"extra_data", device},
        {"time", time},
        {"ov_app_id", s.app_id},
        {"ov_channel", kChannelWord},
        {"sign", sign}},
       [&env](const PublisherAnswer& answer) {
         auto content = answer.contentText();
         if (!content) return;
         std::vector<std::string> parts = Split(*content, "|");
         // Both halves must be there before anything is written: `u1|p1` sets AccountName to u1
         // and PassWord to p1, while `u1` or `|p1` keeps the old account and fires no event.
         if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return;
         cfgOf(env.ctx).AccountName = parts[0];
         cfgOf(env.ctx).PassWord = parts[1];
         env.fire(LoginPort::AccountAnswer::OneKeyRegistered);
       });
}

// A missing name or password is sent as empty text; it does not stop the request. The callback
// copies the name because ClientCfg may hold another account when the answer arrives, and the
// tracking record must carry the registered one.
void AccountService::registerAccount() {
  const AppStoreSettings& s = env_.settings;
  std::string name = cfgOf(env_.ctx).AccountName.value_or("");
  std::string digest = md5Code(cfgOf(env_.ctx).PassWord.value_or(""));
  std::string device = deviceBlock(buildOf(env_.ctx), infoOf(env_.ctx));
  std::string time = std::to_string(env_.unixNow());
  // The password digest and the user name are hashed as they are, while the other values are
  // encoded first. Encoding them as well would change the sign for names with special characters.
  std::string sign = signOf({{"extra_data", E(toQuot(device))},
                             {"ov_app_id", E(s.app_id)},
                             {"ov_channel", E(kChannelWord)},
                             {"ov_sign", E(s.accountKey)},
                             {"password", digest},
                             {"time", E(time)},
                             {"user_name", name}});
  AppStoreEnv& env = env_;
  post(path::kRegister,
       {{"user_name", name},
        {"password", digest},
        {"extra_data", device},
        {"time", time},
        {"ov_app_id", s.app_id},
        {"ov_channel", kChannelWord},
        {"sign", sign}},
       [&env, name](const PublisherAnswer&) {
         env.fire(LoginPort::AccountAnswer::Registered);
         env.trackingData({{"type", 1}, {"uid", name}});
       });
}

// Sends neither a time nor a sign; the name and the password digest identify the account.
void AccountService::getTicket() {
  const AppStoreSettings& s = env_.settings;
  AppStoreEnv& env = env_;
  post(path::kAuthorize,
       {{"user_name", cfgOf(env_.ctx).AccountName.value_or("")},
        {"password", md5Code(cfgOf(env_.ctx).PassWord.value_or(""))},
        {"ov_app_id", s.app_id},
        {"ov_channel", kChannelWord}},
       [this, &env](const PublisherAnswer& answer) {
         auto ticket = answer.contentText();
         // A success without a content text brings no ticket, so `sid` and the login flag keep
         // their former values.
         if (!ticket) return;
         cfgOf(env.ctx).sid = *ticket;
         isLogin_ = true;
         env.fire(LoginPort::AccountAnswer::TicketGot);
       });
}

// Both passwords leave as digests, but the callback keeps the new one in plain form: getTicket and
// registerAccount digest PassWord themselves, and a stored digest would be hashed again.
void AccountService::resetPsd(const std::string& account, const std::string& oldPassword,
                              const std::string& newPassword) {
  AppStoreEnv& env = env_;
  post(path::kChangePassword,
       {{"user_name", account},
        {"cur_password", md5Code(oldPassword)},
        {"new_password", md5Code(newPassword)}},
       [&env, newPassword](const PublisherAnswer&) {
         env.showMsg("修改密码成功");
         cfgOf(env.ctx).PassWord = newPassword;
         env.fire(LoginPort::AccountAnswer::PasswordChanged);
       });
}

void AccountService::getCheckCode(const std::string& phone, const std::string& type) {
  const AppStoreSettings& s = env_.settings;
  std::string time = std::to_string(env_.unixNow());
  // The order differs from the registration signs: the key and the time come last, and the
  // application id, phone and type are hashed unencoded.
  std::string sign = signOf({{"ov_app_id", s.app_id},
                             {"tel_num", phone},
                             {"type", type},
                             {"ov_sign", E(s.accountKey)},
                             {"time", E(time)}});
  AppStoreEnv& env = env_;
  post(path::kSendCode,
       {{"tel_num", phone}, {"type", type}, {"ov_app_id", s.app_id}, {"time", time}, {"sign", sign}},
       [&env](const PublisherAnswer&) { env.showMsg("获取成功，请查收短信"); });
}

// Carries no time or sign, and a success leaves ClientCfg untouched.
void AccountService::bindTel(const std::string& phone, const std::string& account, const std::string& code) {
  AppStoreEnv& env = env_;
  post(path::kBindPhone, {{"tel_num", phone}, {"user_name", account}, {"code", code}},
       [&env](const PublisherAnswer&) {
         env.showMsg("绑定手机成功");
         env.fire(LoginPort::AccountAnswer::PhoneBound);
       });
}

void AccountService::getPassword(const std::string& phone, const std::string& newPassword,
                                 const std::string& code) {
  const AppStoreSettings& s = env_.settings;
  std::string digest = md5Code(newPassword);
  std::string time = std::to_string(env_.unixNow());
  // The code and the password digest are part of this sign, so neither can change without a new
  // one. The digest is computed once, and the posted field equals the hashed one.
  std::string sign = signOf({{"code", code},
                             {"ov_app_id", s.app_id},
                             {"tel_num", phone},
                             {"password", digest},
                             {"ov_sign", E(s.accountKey)},
                             {"time", E(time)}});
  AppStoreEnv& env = env_;
  post(path::kResetPassword,
       {{"tel_num", phone},
        {"password", digest},
        {"code", code},
        {"ov_app_id", s.app_id},
        {"time", time},
        {"sign", sign}},
       [&env, newPassword](const PublisherAnswer&) {
         env.showMsg("重置密码成功");
         cfgOf(env.ctx).PassWord = newPassword;
         env.fire(LoginPort::AccountAnswer::PasswordChanged);
       });
}

// Undoes both things getTicket sets, so the flag and `sid` change together. Name and password
// stay, and a later getTicket can authorise the same account again.
void AccountService::dropTicket() {
  cfgOf(env_.ctx).sid.reset();
  isLogin_ = false;
}

}  // namespace client::appstore
