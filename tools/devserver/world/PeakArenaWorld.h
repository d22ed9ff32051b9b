#pragma once
// The peak arena part of the demo world: a season of a tower of seven floors
// with players of other servers on each, every demo role's floor and score, its
// fight log and the reports of its fights for replay.

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "client/modules/fight/FightReport.h"
#include "client/modules/peakArena/PeakArenaRecords.h"

namespace peers {
class MessageTable;
}

namespace devserver {

struct World;
// Teaches the peak arena (38001-38009).
void teachPeakArena(World& world, peers::MessageTable& table);

struct PeakPlayer {
  client::PeakFloorRow row;
  int floor = 1;
};

struct PeakStanding {
  int floor = 1;
  int score = 0;
  std::vector<client::PeakLogRow> log;  // newest first
};

struct PeakArenaWorld {
  std::mutex mutex;
  std::mt19937 random{3800};
  std::chrono::steady_clock::time_point seasonEnd{};
  std::vector<PeakPlayer> players;
  std::map<int, PeakStanding> standings;
  std::map<std::string, client::FightReport> reports;
  int nextKey = 1;
};

}  // namespace devserver
