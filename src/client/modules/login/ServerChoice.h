#pragma once
// The rules of the server-list screen that need no widget: server states,
// addresses, the recent-server slots, the groups of the full list and the
// development account box.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/startup/ServerListReader.h"

namespace platform {
class SettingsStore;
}

namespace client::ServerChoice {

inline constexpr int kGroupSize = 20;
inline constexpr int kGroupFrom = 40;  // servers from which the full list is grouped
inline constexpr int kTestGroupKey = 10000;
inline constexpr const char* kSlotKey = "last_login_server";
inline constexpr const char* kAccountKey = "last_login_account";

// The palette colour of a state's label; 5 for states without an entry.
int stateColor(int state);
// States 4 and 8 open the maintenance dialog, 6 and 9 the opening-time dialog.
bool refusesMaintenance(int state);
bool refusesOpening(int state);
bool isCandidateFirst(int state);  // 2 and 3

struct Address {
  std::string host;
  int port = 0;
};
// Host and port of "host:port"; nothing without a host or with a port outside 1-65535.
std::optional<Address> parseServerUrl(const std::string& url);

// The candidates: states 2 and 3 in list order, then state 6 in list order.
std::vector<const ServerRecord*> candidates(const std::vector<ServerRecord>& servers);

using Slots = std::array<std::string, 3>;
Slots readSlots(const platform::SettingsStore& settings);
void writeSlots(platform::SettingsStore& settings, const Slots& slots);
// The chosen server first, then the previous slots other than it, three in all.
Slots afterLogin(const Slots& previous, const std::string& chosenId);
// Fills the slots that name no listed server from the candidates, skipping the
// candidates the slots already hold; returns the filled slots.
Slots fillFromCandidates(const Slots& slots, const std::vector<ServerRecord>& servers);
bool isListed(const std::vector<ServerRecord>& servers, const std::string& id);

struct Group {
  int key = 0;  // 10000 for the test group, else k for servers (k-1)*20+1 .. k*20
  std::string title;
  std::vector<const ServerRecord*> servers;
};
// The groups of the full list, ordered by the id of their first server, highest first.
std::vector<Group> groups(const std::vector<ServerRecord>& servers);

struct DevAccount {
  std::string account;
  std::optional<int> channel;  // set only for a number the login messages can carry
};
// "tester?2001": account "tester", channel 2001.
DevAccount parseDevAccount(const std::string& text);

// "Ver." and the resource version as d.d.ddd (10000 -> Ver.1.0.000).
std::string versionText(int resVersion);

}  // namespace client::ServerChoice
