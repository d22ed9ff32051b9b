/*
 * Chooses between the plain and the "外域" patterns by the gap between two server ids and fills them
 * with a server number and a name.
 */
#include "client/modules/peakArena/PeakArenaWords.h"

#include <cstdlib>

#include "client/language/TextFormat.h"
#include "client/utils/ServerNumber.h"

namespace client {
namespace {

// The limit itself still counts as near: from server 100, server 400 is near and 401 is far.
bool isFar(int ownServerId, int serverId) { return std::abs(ownServerId - serverId) > kNearServers; }

}  // namespace

std::string floorNumeral(int floor) {
  // kNumerals starts at index 0, so floor 3 reads entry 2, 三.
  if (floor >= 1 && floor <= 7) return PeakArenaWords::kNumerals[floor - 1];
  return std::to_string(floor);
}

std::string otherPlatName(int ownServerId, int serverId, const std::string& name) {
  const std::string number = std::to_string(getServerId(serverId));
  return fillText(isFar(ownServerId, serverId) ? PeakArenaWords::kFarName : PeakArenaWords::kNearName, number,
                  name);
}

std::string otherServerDec(int ownServerId, int serverId, const std::string& name,
                           const std::string& levelText) {
  const std::string number = std::to_string(getServerId(serverId));
  return fillText(
      isFar(ownServerId, serverId) ? PeakArenaWords::kFarNameLevel : PeakArenaWords::kNearNameLevel, number,
      levelText, name);
}

}  // namespace client
