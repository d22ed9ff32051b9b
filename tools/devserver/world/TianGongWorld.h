#pragma once
// The sky-palace part of the demo world: the battle day with its sign-up
// window before the start, the signed-up roles and their camps, the live feed
// of fights between the two camps, each role's own fights, and their reports.

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "client/modules/fight/FightReport.h"
#include "client/modules/tianGong/TianGongRecords.h"

namespace peers {
class MessageTable;
}

namespace devserver {

struct World;
// Teaches the sky-palace battle (38100-38106).
void teachTianGong(World& world, peers::MessageTable& table);

struct TianGongStanding {
  int army = 0;
  int revives = 3;
  int streak = 0;
  int best = 0;
  std::vector<client::TianGongPairRow> log;
};

struct TianGongWorld {
  std::mutex mutex;
  std::mt19937 random{38100};
  std::chrono::steady_clock::time_point start{};
  std::map<int, TianGongStanding> standings;
  std::vector<client::TianGongPairRow> feed;
  std::map<std::string, client::FightReport> reports;
  int army1 = 40, army2 = 38;
  int nextKey = 1;
};

}  // namespace devserver
