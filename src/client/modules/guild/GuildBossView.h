#pragma once
// The guild's divine beast: its growth bar, the coins a blessing gives, the
// blessing and summoning countdowns, and the bless, summon and help buttons.
// While the beast is out it asks the beast's state every 30 s.

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace client {

class GuildBossView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildBoss.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kGrowth{"Panel_1/LoadingBar_1"};
  static constexpr ChildRef kText[6] = {{"Text_1"}, {"Text_2"}, {"Text_3"},
                                        {"Text_4"}, {"Text_5"}, {"Text_6"}};
  static constexpr ChildRef kButton[4] = {{"Button_1"}, {"Button_2"}, {"Button_3"}, {"Button_4"}};
  static constexpr ChildRef kViewChildren[] = {kPanel,     kGrowth,    kText[0],   kText[1],
                                               kText[2],   kText[3],   kText[4],   kText[5],
                                               kButton[0], kButton[1], kButton[2], kButton[3]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildBossView", kLayouts};
  static constexpr int kHelpPage = 6;
  static constexpr int kPollTag = 3001, kCountdownTag = 3002;
  static constexpr const char* kBlessBadge = "guild_boss_bless2";

  explicit GuildBossView(ClientContext& ctx);
  void onEnter() override;
  void onExit() override;
  void btnHandler(int index);
  std::string text(int i) const;
  bool polling() const;

 private:
  void setInfo();
  void tick();
  void showCountdowns();
  int bossTime_ = 0;
  int blessTime_ = 0;
  EventBindings bindings_;
};

}  // namespace client
