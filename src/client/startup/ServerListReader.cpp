/*
 * Turns the two JSON answers into records, tolerating loosely typed fields. A server field of the
 * wrong kind falls back to an empty text or 0 instead of losing the server; only a body of the
 * wrong shape gives nothing. The sort key is derived from the id text that was just read, so ids
 * sent as numbers and as texts are ordered together.
 */
#include "client/startup/ServerListReader.h"

#include <algorithm>
#include <cmath>

#include "client/language/NumberText.h"
#include "client/startup/NumberField.h"
#include "platform/Json.h"

namespace client {
namespace {

using platform::Json;

// A text field, or a number written in its shortest form; "" for anything else.
std::string textOf(const Json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end()) return {};
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number()) return numberText(found->get<double>());
  return {};
}

int statusOf(const Json& object) {
  auto found = object.find("server_status");
  if (found == object.end()) return 0;
  std::optional<double> status = numberField(*found);
  // The range is checked before the cast, because converting a double that int cannot hold is
  // undefined. A fraction is cut: 2.9 becomes 2.
  if (!status || *status < 0 || *status > 1000) return 0;
  return static_cast<int>(*status);
}

ServerRecord readServer(const Json& object) {
  ServerRecord server;
  server.server_id = textOf(object, "server_id");
  server.server_name = textOf(object, "server_name");
  server.server_status = statusOf(object);
  server.server_url = textOf(object, "server_url");
  server.open_time = textOf(object, "open_time");
  return server;
}

}  // namespace

// Wrapping the text as a JSON string lets numberField do the parsing.
double ServerRecord::idNumber() const { return numberField(Json(server_id)).value_or(0); }

std::optional<std::vector<ServerRecord>> readServerList(std::string_view body) {
  std::optional<Json> json = platform::parseJson(body);
  if (!json || !json->is_array()) return std::nullopt;
  std::vector<std::pair<double, ServerRecord>> keyed;
  for (const Json& element : *json) {
    if (!element.is_object()) continue;
    ServerRecord server = readServer(element);
    // The key is taken before the record is moved away. Ids "3", "x" and "12" get the keys 3, 0
    // and 12, so they come out as "12", "3", "x". numberField gives no NaN, which would break the
    // sort's ordering.
    double id = server.idNumber();
    keyed.emplace_back(id, std::move(server));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<ServerRecord> servers;
  servers.reserve(keyed.size());
  for (auto& [id, server] : keyed) servers.push_back(std::move(server));
  return servers;
}

std::optional<NoticeRecord> readNotice(std::string_view body) {
  std::optional<Json> json = platform::parseJson(body);
  if (!json || !json->is_object()) return std::nullopt;
  NoticeRecord notice;
  for (const auto& [key, value] : json->items()) {
    if (value.is_string()) {
      notice[key] = value.get<std::string>();
    } else if (value.is_number()) {
      notice[key] = numberText(value.get<double>());
    }
  }
  return notice;
}

}  // namespace client
