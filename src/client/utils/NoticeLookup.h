#pragma once
// The notice look-up: which text of the fetched notice record a key shows.

#include <map>
#include <optional>
#include <string>

namespace client {

// The notice record as fetched with the server list: key → text.
using NoticeRecord = std::map<std::string, std::string>;

// Nothing when the value is missing or empty. Key "content" answers "content2" once
// the device clock `nowSeconds` is more than 7 days past `serverTime`, else "content1";
// no fall-back between the two. Any other key answers its own value.
std::optional<std::string> getNotice(const NoticeRecord& notice, const std::string& key,
                                     std::optional<double> serverTime, double nowSeconds);

}  // namespace client
