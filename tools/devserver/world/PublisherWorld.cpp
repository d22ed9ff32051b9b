/*
 * Builds what the publisher's paths answer: the version record, the server list, the login notice
 * and the account services. servePublisher turns each of the first three into JSON text once, when
 * it is called, so later changes to the options or the package do not reach those answers until it
 * runs again. The account paths are handed over to serveAccounts.
 */
#include "tools/devserver/world/PublisherWorld.h"

#include "platform/Json.h"
#include "support/Console.h"
#include "tools/devserver/DevServerOptions.h"
#include "tools/devserver/world/AccountWorld.h"
#include "tools/devserver/world/LoginNotice.h"
#include "tools/devserver/world/UpdateOffer.h"
#include "tools/peers/http/HttpServices.h"

namespace devserver {
namespace {

platform::Json versionRecord(const DevServerOptions& options, peers::HttpServices& http) {
  platform::Json packages = platform::Json::array();
  if (options.offerUpdate) {
    // An empty result is a normal case: the record then carries an empty package array, just as
    // when no update is offered, and only the console line tells the two apart.
    std::optional<platform::Json> pending = offerUpdate(http);
    if (pending) {
      packages.push_back(*pending);
    } else {
      console::print("devserver: --offer-update has no package to serve yet; the version record lists none");
    }
  }
  return {{"game_version", "1.0.4"}, {"res_version", packages}};
}

platform::Json serverList(int gamePort) {
  const std::string address = "127.0.0.1:" + std::to_string(gamePort);
  platform::Json list = platform::Json::array();
  // Newest first; states new, recommended and normal.
  list.push_back({{"server_id", 3},
                  {"server_name", "鸿蒙初开"},
                  {"server_status", 3},
                  {"server_url", address},
                  {"open_time", "2026-01-01 10:00"}});
  list.push_back({{"server_id", 2},
                  {"server_name", "太虚幻境"},
                  {"server_status", 2},
                  {"server_url", address},
                  {"open_time", "2025-12-01 10:00"}});
  list.push_back({{"server_id", 1},
                  {"server_name", "混沌之初"},
                  {"server_status", 1},
                  {"server_url", address},
                  {"open_time", "2025-11-01 10:00"}});
  return list;
}

}  // namespace

void servePublisher(peers::HttpServices& http, const DevServerOptions& options) {
  http.answer(peers::paths::kVersionRecord,
              peers::HttpAnswer::ok(platform::dumpJson(versionRecord(options, http))));
  http.answer(peers::paths::kServerList,
              peers::HttpAnswer::ok(platform::dumpJson(serverList(options.gamePort))));
  http.answer(peers::paths::kNotice, peers::HttpAnswer::ok(platform::dumpJson(loginNotice())));
  serveAccounts(http);
}

}  // namespace devserver
