#pragma once
// The playback of one guild-war match: its bouts one after another on seven
// fighters a side, each side's buff image for the bout, a floating note
// between bouts, and back to the war's main screen 3 s after the last bout.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightReport.h"
#include "client/modules/fight/FightReportUtils.h"
#include "client/modules/guild/GuildTeamRecords.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class GuildTeamFighting : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildTeamFighting.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kName1{"name1"}, kName2{"name2"}, kBuff1{"buff1"},
      kBuff2{"buff2"}, kList{"list"}, kBack{"Button_1"}, kHelp{"Button_2"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kName1, kName2, kBuff1, kBuff2, kList, kBack, kHelp};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamFighting", kLayouts};
  static constexpr float kSide1X = 60, kSide2X = 470, kTopY = 790, kRowGap = 118;
  static constexpr double kPause = 2, kEndDelay = 3;

  explicit GuildTeamFighting(ClientContext& ctx);
  ~GuildTeamFighting() override;
  void onEnter() override;
  void onExit() override;
  void setInfo(const std::optional<GuildTeamFightVo>& pairing);

  // What the screen shows, for tests.
  int bout() const { return bout_; }
  bool playing() const { return utils_->isPlaying(); }
  FightAvatar& avatar(int side, int index) const;
  std::string buffImage(int side) const;
  std::string name(int side) const;

 private:
  void start();
  void playBout();
  void boutEnded();
  void cancelDelays();
  void backToWar();
  std::vector<FightReport> reports_;
  std::vector<std::pair<int, int>> buffs_;
  int bout_ = 0;
  std::vector<std::unique_ptr<FightAvatar>> side1_, side2_;
  std::unique_ptr<FightReportUtils> utils_;
  EventBindings bindings_;
};

}  // namespace client
