#pragma once
// The one reader of fight reports. It reads from the message being handled,
// starting at the reader's position and leaving it just behind the report.
// A report that runs past the end of its message is refused whole (the
// message reader prints the one console line); a negative count reads as 0;
// fighters beyond the widest avatar row are read and dropped.

#include <optional>
#include <utility>
#include <vector>

#include "client/modules/fight/FightReport.h"

namespace platform {
class MessageReader;
}

namespace client {

struct FightUtils {
  // The whole report, or nothing when the message is short.
  static std::optional<FightReport> analysisReport(platform::MessageReader& reader);

  // The steps, each reading on from where the last stopped (check the reader's overran()).
  static std::vector<FighterVo> readAttackers(platform::MessageReader& reader);
  static std::vector<FighterVo> readDefensers(platform::MessageReader& reader) {
    return readAttackers(reader);
  }
  static FightRewards readRewards(platform::MessageReader& reader);
  // The actions and the round of the last one (0 without any).
  static std::pair<std::vector<FightAction>, int> readReports(platform::MessageReader& reader);
  static FighterVo readFighter(platform::MessageReader& reader);
  static FightVo readFmt(platform::MessageReader& reader);
};

}  // namespace client
