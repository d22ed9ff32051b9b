#pragma once
// The guild war's part of the demo world: this season's bracket (under way,
// the semi-finals next), last season's full bracket, the squads of every
// guild and the bouts of each fought pairing, simulated on request. The
// first semi-final begins while its guilds' members play: after so many of
// their hang-up fights, when the server tells them (18047).

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "client/modules/guild/GuildTeamRecords.h"

namespace peers {
class GameServer;
}

namespace devserver {

struct World;

struct GuildTeamWorld {
  static constexpr int kSquadSize = 7;
  // The hang-up fights of the first semi-final's guilds' members before it begins (a few minutes of
  // play; DEVSERVER_GUILD_WAR_FIGHTS sets another count).
  static constexpr int kFightsBeforeSemiFinal = 30;
  std::mutex mutex;
  // Guild id to squad number to members.
  std::map<int, std::map<int, std::vector<client::GuildTeamVo>>> squads;
  bool made = false;
  int fightsBeforeSemiFinal = kFightsBeforeSemiFinal;
  bool semiFinalBegun = false;
};

// Counts a hang-up fight of the role entered on `connection` toward the first semi-final when the role's
// guild plays it; the fight that begins it tells every entered member of both guilds (18047, with the
// other guild's name).
void countGuildWarFight(World& world, peers::GameServer& server, int connection);

}  // namespace devserver
