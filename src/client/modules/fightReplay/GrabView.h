#pragma once
// The replay of an escort robbery or rescue: the report on avatars that stand
// on the panel at their layout places, the two names as the escort sends them,
// and, after the end or from the return button, back to the escort map.

#include <functional>
#include <string>

#include "client/modules/fightReplay/FightReplayView.h"

namespace client {

class GrabView : public FightReplayView {
 public:
  static constexpr const char* kLayout = "escort/grabFighting.layout";
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kReplayChildren}};
  static constexpr ScreenChildren kChildren{"GrabView", kLayouts};

  // `backToMap` opens the escort map (the end of the replay and the return button call it).
  GrabView(ClientContext& ctx, std::function<void()> backToMap);

  // Plays `report`, the leaders' names shown as given.
  void updateView(FightReport report, const std::string& name1, const std::string& name2) {
    playReport(std::move(report), name1, name2);
  }

 private:
  void returnAfterFight() override { goBack(); }
  void tapReturn() override { goBack(); }
  void goBack();

  std::function<void()> backToMap_;
};

}  // namespace client
