/*
 * Decides what the server-list screen offers, working on plain records and settings text. The
 * recent servers are three id strings: readSlots loads them, fillFromCandidates replaces those no
 * longer listed, afterLogin puts the chosen one in front and writeSlots stores them. Results that
 * hold ServerRecord pointers point into the caller's vector, which must outlive them and stay
 * unchanged.
 */
#include "client/modules/login/ServerChoice.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "client/utils/ServerNumber.h"
#include "platform/settings/SettingsStore.h"
#include "support/NumberCast.h"

namespace client::ServerChoice {
namespace {

std::optional<long long> wholeNumber(const std::string& text) {
  // Nine characters at most keep the value within an int. The whole text must be consumed, so
  // "80x" gives nothing; a leading minus is accepted, and the callers check the range.
  if (text.empty() || text.size() > 9) return std::nullopt;
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int stateColor(int state) {
  switch (state) {
    case 1:
      return 5;
    case 2:
    case 3:
      return 12;
    case 4:
    case 8:
      return 8;
    case 5:
      return 6;
    default:
      return 5;
  }
}

bool refusesMaintenance(int state) { return state == 4 || state == 8; }
bool refusesOpening(int state) { return state == 6 || state == 9; }
bool isCandidateFirst(int state) { return state == 2 || state == 3; }

std::optional<Address> parseServerUrl(const std::string& url) {
  auto colon = url.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  std::string host = url.substr(0, colon);
  // The split is at the last colon, so an earlier one ends up in the host and is refused here, as
  // in "a:b:80".
  if (host.find_first_of(" \t/:") != std::string::npos) return std::nullopt;
  std::optional<long long> port = wholeNumber(url.substr(colon + 1));
  if (!port || *port < 1 || *port > 65535) return std::nullopt;
  return Address{host, static_cast<int>(*port)};
}

std::vector<const ServerRecord*> candidates(const std::vector<ServerRecord>& servers) {
  std::vector<const ServerRecord*> found;
  for (const auto& server : servers) {
    if (isCandidateFirst(server.server_status)) found.push_back(&server);
  }
  for (const auto& server : servers) {
    if (server.server_status == 6) found.push_back(&server);
  }
  return found;
}

Slots readSlots(const platform::SettingsStore& settings) {
  Slots slots;
  // The keys run from last_login_server1 to last_login_server3, and an unset slot reads as "0".
  for (int i = 0; i < 3; ++i) slots[i] = settings.getText(kSlotKey + std::to_string(i + 1), "0");
  return slots;
}

void writeSlots(platform::SettingsStore& settings, const Slots& slots) {
  for (int i = 0; i < 3; ++i) settings.setText(kSlotKey + std::to_string(i + 1), slots[i]);
}

Slots afterLogin(const Slots& previous, const std::string& chosenId) {
  Slots next = {chosenId, "0", "0"};
  std::size_t at = 1;
  for (const auto& id : previous) {
    // Choosing 3 after {7, 3, 9} gives {3, 7, 9}; choosing 5 gives {5, 7, 3} and drops 9.
    if (at < next.size() && id != chosenId) next[at++] = id;
  }
  return next;
}

bool isListed(const std::vector<ServerRecord>& servers, const std::string& id) {
  return std::any_of(servers.begin(), servers.end(),
                     [&](const ServerRecord& s) { return s.server_id == id; });
}

Slots fillFromCandidates(const Slots& slots, const std::vector<ServerRecord>& servers) {
  std::vector<const ServerRecord*> list = candidates(servers);
  Slots filled = slots;
  // A candidate any slot already holds is passed over, wherever that slot stands.
  auto held = [&filled](const std::string& id) {
    return std::find(filled.begin(), filled.end(), id) != filled.end();
  };
  std::size_t position = 0;
  // With 12 listed and candidates 12, 15 and 18, the slots {0, 12, 0} become {15, 12, 18}. When
  // the candidates run out, the remaining slots keep their old ids.
  for (auto& id : filled) {
    if (isListed(servers, id)) continue;
    while (position < list.size() && held(list[position]->server_id)) ++position;
    if (position >= list.size()) break;
    id = list[position]->server_id;
    ++position;
  }
  return filled;
}

std::vector<Group> groups(const std::vector<ServerRecord>& servers) {
  std::map<int, Group> byKey;
  for (const auto& server : servers) {
    double id = server.idNumber();
    // Number 20 gives (20 - 1) / 20 + 1 = 1, titled 1-20, and 21 gives 2, titled 21-40. Ids from
    // 10000 up share the test group.
    int key = id >= kTestGroupKey ? kTestGroupKey
                                  : (getServerId(support::clampedCast<int>(id)) - 1) / kGroupSize + 1;
    Group& group = byKey[key];
    if (group.servers.empty()) {
      group.key = key;
      group.title = key == kTestGroupKey ? "测试服"
                                         : std::to_string((key - 1) * kGroupSize + 1) + "-" +
                                               std::to_string(key * kGroupSize) + "服";
    }
    group.servers.push_back(&server);
  }
  std::vector<Group> ordered;
  for (auto& [key, group] : byKey) ordered.push_back(std::move(group));
  // A group is made only when a server is added to it, so front() is valid; ties keep the map's
  // ascending key order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const Group& a, const Group& b) {
    return a.servers.front()->idNumber() > b.servers.front()->idNumber();
  });
  return ordered;
}

DevAccount parseDevAccount(const std::string& text) {
  DevAccount parsed;
  auto mark = text.find('?');
  parsed.account = text.substr(0, mark);
  if (mark == std::string::npos) return parsed;
  std::string rest = text.substr(mark + 1);
  // Text after a second question mark is ignored: "tester?2001?x" still gives 2001.
  rest = rest.substr(0, rest.find('?'));
  std::optional<long long> channel = wholeNumber(rest);
  // The channel travels as a signed 16-bit field of the login messages.
  if (channel && *channel >= 0 && *channel <= 32767) parsed.channel = static_cast<int>(*channel);
  return parsed;
}

std::string versionText(int resVersion) {
  std::string digits = std::to_string(resVersion);
  // substr throws when its start lies past the end, so the check makes a short number yield empty
  // pieces instead; 12345 becomes Ver.1.2.345.
  auto piece = [&](std::size_t from, std::size_t count) {
    return from < digits.size() ? digits.substr(from, count) : std::string();
  };
  return "Ver." + piece(0, 1) + "." + piece(1, 1) + "." + piece(2, 3);
}

}  // namespace client::ServerChoice
