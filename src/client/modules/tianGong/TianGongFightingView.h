#pragma once
// The replay of a sky-palace fight (38104): after the end, or from the return
// button at any time, back through the controller's way in (38101 again).

#include "client/modules/fightReplay/FightReplayView.h"

namespace client {

class TianGongFightingView : public FightReplayView {
 public:
  static constexpr const char* kLayout = "tianGong/tianGongFighting.layout";
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kReplayChildren}};
  static constexpr ScreenChildren kChildren{"TianGongFightingView", kLayouts};

  explicit TianGongFightingView(ClientContext& ctx);

  // Plays `report` with the leaders' display names.
  void updateView(FightReport report);

 private:
  void returnAfterFight() override { goBack(); }
  void tapReturn() override { goBack(); }
  void goBack();
};

}  // namespace client
