#pragma once
// The publisher's answers of the server-list fetch: the list of game servers
// of the channel and the login notice.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/utils/NoticeLookup.h"

namespace client {

struct ServerRecord {
  std::string server_id;  // as text; a number arrives in its shortest form
  std::string server_name;
  int server_status = 0;   // 1-9; 0 when missing or not a number
  std::string server_url;  // host ":" port
  std::string open_time;

  // The numeric id the list is sorted by; 0 when the id is not a number.
  double idNumber() const;
};

// The servers of `body`, sorted by numeric id, highest first (equal ids keep their order);
// nothing when `body` is not a JSON list. Elements that are not objects are left out.
std::optional<std::vector<ServerRecord>> readServerList(std::string_view body);

// The notice record of `body` (text values; numbers in their shortest form, other
// values left out); nothing when `body` is not a JSON object.
std::optional<NoticeRecord> readNotice(std::string_view body);

}  // namespace client
