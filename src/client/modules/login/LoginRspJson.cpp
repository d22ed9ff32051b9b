/*
 * Turns the JSON tail of a channel login answer into the text handed to the SDK facade, or gives
 * nothing when the user fields are missing or unusable.
 */
#include "client/modules/login/LoginRspJson.h"

#include "platform/Json.h"

namespace client {
namespace {

bool isIdValue(const nlohmann::json& value) { return value.is_string() || value.is_number(); }

}  // namespace

std::optional<std::string> loginRspFromTail(std::string_view tail) {
  std::optional<platform::Json> parsed = platform::parseJson(tail);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  auto content = parsed->find("content");
  if (content == parsed->end() || !content->is_object()) return std::nullopt;
  auto uid = content->find("user_id");
  auto token = content->find("access_token");
  if (uid == content->end() || token == content->end() || !isIdValue(*uid) || !isIdValue(*token)) {
    return std::nullopt;
  }
  // Values keep their JSON type: user_id 7 with access_token "t" becomes uid 7 and token "t" under
  // loginInfo.
  nlohmann::json answer = {{"code", 0}, {"loginInfo", {{"uid", *uid}, {"token", *token}}}};
  return platform::dumpJson(answer);
}

}  // namespace client
