#pragma once
// A headless client with the hang-up screen's two rows of three avatars and
// one playback engine, for tests of the replay on the virtual clock.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightReportUtils.h"
#include "engine/widgets/Label.h"
#include "support/Console.h"
#include "tests/support/HeadlessClient.h"

namespace client::testing {

struct FightStage {
  console::Capture console;
  test_support::HeadlessClient headless;
  engine::NodePtr parent = engine::Node::create();
  std::vector<std::unique_ptr<FightAvatar>> avatars;
  FightReportUtils utils{headless.ctx};
  FightReportUtils::AvatarRow attack, defense;
  std::vector<std::string> log;
  int ends = 0;

  FightStage() {
    headless.director.runningScene()->addChild(parent);
    const float xs[] = {44, 529};
    for (int side : {1, 2}) {
      for (int i = 0; i < 3; ++i) {
        avatars.push_back(std::make_unique<FightAvatar>(headless.ctx, side, *parent));
        const engine::Vec2 slot{xs[side - 1], 1028.0f - 124.0f * static_cast<float>(i)};
        avatars.back()->setPosition(slot);
        avatars.back()->setDefaultPos(slot);
        (side == 1 ? attack : defense).push_back(avatars.back().get());
      }
    }
  }

  void bind(const FightReport& report, bool withLog = true) {
    utils.analysisReport(
        report.attackers, report.defensers, report.rewards, report.reports, {attack, defense},
        [this] { ++ends; }, true, false,
        withLog ? FightReportUtils::TextHook([this](const std::string& line) { log.push_back(line); })
                : FightReportUtils::TextHook());
  }
  void play(const FightReport& report) {
    bind(report);
    utils.playReport();
  }
  // Steps the clock in frames of 0.01 s.
  void advance(double seconds) {
    const int frames = static_cast<int>(seconds / 0.01 + 0.5);
    for (int i = 0; i < frames; ++i) headless.director.step(0.01);
  }
  // Advances `seconds` and returns every floating label that appeared on `avatar` meanwhile, in order.
  std::vector<std::string> collect(const FightAvatar& avatar, double seconds) {
    std::vector<std::string> texts;
    std::vector<const engine::Node*> seen;
    const int frames = static_cast<int>(seconds / 0.01 + 0.5);
    for (int i = 0; i < frames; ++i) {
      headless.director.step(0.01);
      for (const auto& child : avatar.figure().children()) {
        auto label = std::dynamic_pointer_cast<engine::Label>(child);
        if (!label || label->bitmapFont().empty()) continue;
        if (std::find(seen.begin(), seen.end(), label.get()) != seen.end()) continue;
        seen.push_back(label.get());
        texts.push_back(label->text());
      }
    }
    return texts;
  }
  // The floating labels on an avatar right now (bitmap-font labels only).
  static std::vector<std::string> floating(const FightAvatar& avatar) {
    std::vector<std::string> texts;
    for (const auto& child : avatar.figure().children()) {
      auto label = std::dynamic_pointer_cast<engine::Label>(child);
      if (label && !label->bitmapFont().empty()) texts.push_back(label->text());
    }
    return texts;
  }
};

}  // namespace client::testing
