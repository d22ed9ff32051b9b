// Any bytes as the body of a fight report: it is read, and when the reader
// takes it, bound to two rows of three avatars and played on the virtual
// clock for up to 60 seconds in frames of a slow device, shown or not by the
// first byte. Nothing may crash, read out of bounds or hang. One client serves
// every input, so this target runs at a whole client's rate; fight_reader
// fuzzes the reading alone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightReportUtils.h"
#include "client/modules/fight/FightUtils.h"
#include "platform/net/MessageReader.h"
#include "support/Console.h"
#include "tests/support/HeadlessClient.h"
#include "tests/support/WholeClientFuzzing.h"

namespace {

struct Stage {
  test_support::HeadlessClient headless;
  engine::NodePtr parent = engine::Node::create();
  std::vector<std::unique_ptr<client::FightAvatar>> avatars;
  client::FightReportUtils utils{headless.ctx};
  client::FightReportUtils::AvatarRow attack, defense;
  Stage() {
    headless.director.runningScene()->addChild(parent);
    for (int side : {1, 2}) {
      for (int i = 0; i < 3; ++i) {
        avatars.push_back(std::make_unique<client::FightAvatar>(headless.ctx, side, *parent));
        avatars.back()->setDefaultPos({side == 1 ? 44.0f : 529.0f, 779.0f + 124.0f * static_cast<float>(i)});
        (side == 1 ? attack : defense).push_back(avatars.back().get());
      }
    }
  }
};

// A frame of a slow device: playback must hold at any frame time, and a
// report plays through in a fifth of the frames of a 20-per-second clock.
constexpr double kFrameSeconds = 0.25;
constexpr int kMostFrames = 240;  // 60 s

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  test_support::useWholeClientFuzzDefaults(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static console::Capture quiet;
  static Stage* stage = new Stage();  // kept for the whole run, as a screen keeps its engine
  quiet.clear();
  if (size < 1) return 0;
  platform::MessageReader reader(20001, std::span<const std::uint8_t>(data + 1, size - 1));
  std::optional<client::FightReport> report = client::FightUtils::analysisReport(reader);
  if (!report) return 0;
  bool ended = false;
  stage->utils.onShow = (data[0] & 1) != 0;
  stage->utils.analysisReport(
      report->attackers, report->defensers, report->rewards, report->reports, {stage->attack, stage->defense},
      [&] { ended = true; }, true, false, [](const std::string&) {});
  stage->utils.playReport();
  for (int frame = 0; frame < kMostFrames && !ended && stage->utils.isPlaying(); ++frame)
    stage->headless.director.step(kFrameSeconds);
  stage->utils.forceStop();
  return 0;
}
