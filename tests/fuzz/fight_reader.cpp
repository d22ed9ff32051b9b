// Any bytes as the body of a fight report, read alone (the fight_report target
// also plays what is read, at a far lower rate): the reader takes a whole
// report or refuses it, never reads out of bounds, and a report it takes
// reads back the same once written again. The input is fight_report's (a
// screen byte, not used here, then the body), so both share one seed corpus.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "client/modules/fight/FightUtils.h"
#include "platform/net/MessageReader.h"
#include "support/Console.h"
#include "tools/fightreport/FightReportWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static console::Capture quiet;
  quiet.clear();
  if (size < 1) return 0;
  platform::MessageReader reader(20001, std::span<const std::uint8_t>(data + 1, size - 1));
  std::optional<client::FightReport> report = client::FightUtils::analysisReport(reader);
  if (reader.consumed() > reader.size()) std::abort();
  if (!report) return 0;
  report->rewards.round = {};  // not on the wire
  const platform::MessageWriter written = fightreport::reportMessage(*report);
  platform::MessageReader again(20001, written.body());
  std::optional<client::FightReport> reread = client::FightUtils::analysisReport(again);
  if (!reread) std::abort();
  reread->rewards.round = {};
  if (*reread != *report) std::abort();
  return 0;
}
