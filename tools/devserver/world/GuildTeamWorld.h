#pragma once
// The guild war's part of the demo world: this season's bracket (under way,
// the semi-finals next), last season's full bracket, the squads of every
// guild and the bouts of each fought pairing, simulated on request.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "client/modules/guild/GuildTeamRecords.h"

namespace devserver {

struct GuildTeamWorld {
  static constexpr int kSquadSize = 7;
  std::mutex mutex;
  // Guild id to squad number to members.
  std::map<int, std::map<int, std::vector<client::GuildTeamVo>>> squads;
  bool made = false;
};

}  // namespace devserver
