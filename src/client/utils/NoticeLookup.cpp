/*
 * Picks a text from the notice record, treating an empty value like a missing one.
 */
#include "client/utils/NoticeLookup.h"

namespace client {

namespace {

constexpr double kWeekSeconds = 604800;

std::optional<std::string> nonEmpty(const NoticeRecord& notice, const std::string& key) {
  auto found = notice.find(key);
  if (found == notice.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

}  // namespace

std::optional<std::string> getNotice(const NoticeRecord& notice, const std::string& key,
                                     std::optional<double> serverTime, double nowSeconds) {
  if (key != "content") return nonEmpty(notice, key);
  // Without a server time the week does not count as past. A difference of exactly 604800 s still
  // answers "content1".
  bool weekPast = serverTime && nowSeconds - *serverTime > kWeekSeconds;
  return nonEmpty(notice, weekPast ? "content2" : "content1");
}

}  // namespace client
