#pragma once
// The login answer a channel is handed (`loginRsp`), built from the JSON tail
// of a 10101-type answer: {"code":0,"loginInfo":{"uid":user_id,"token":access_token}}.

#include <optional>
#include <string>
#include <string_view>

namespace client {

// Nothing when `tail` is not a JSON object whose `content` holds `user_id` and `access_token`.
std::optional<std::string> loginRspFromTail(std::string_view tail);

}  // namespace client
