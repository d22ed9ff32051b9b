#pragma once
// The replay of a peak arena fight (38004): a live challenge refuses the return
// button until its end; a log replay returns at once. Two seconds after the end
// it goes back to the peak arena screen, shows the result and any floor message
// handed over meanwhile.

#include <functional>

#include "client/modules/fightReplay/FightReplayView.h"

namespace client {

class PeakArenaFightView : public FightReplayView {
 public:
  static constexpr const char* kLayout = "peakArena/peakFighting.layout";
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kReplayChildren}};
  static constexpr ScreenChildren kChildren{"PeakArenaFightView", kLayouts};

  explicit PeakArenaFightView(ClientContext& ctx);

  using FightReplayView::onEnter;
  void onEnter(bool playingLog);
  void updateView(FightReport report);
  // A floor message: shown at once during a log replay, else kept for the end of the fight.
  void setShowBack(std::function<void()> fn);

  bool isFighting = false;
  bool isPlayLog = false;

 private:
  void fightEnded() override;
  void returnAfterFight() override;
  void tapReturn() override;

  std::function<void()> callback_;
};

}  // namespace client
