#pragma once
// The divine beast's tile in the guild hall: its picture (badged while a
// blessing is ready), its hit points while it is out, and a button that joins
// its fight or, once joined, opens the damage ranking. A touch on the tile
// opens the beast screen. While the beast is out the tile asks its state every 30 s.

#include <memory>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace client {

class GuildAttView;
class GuildBossView;

class GuildViewItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildViewItem.layout";
  static constexpr ChildRef kTouch{"Image_1"}, kPicture{"img"}, kButton{"Button_1"}, kPercent{"Text_1"},
      kBar{"LoadingBar_1"};
  static constexpr ChildRef kViewChildren[] = {kTouch, kPicture, kButton, kPercent, kBar};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildViewItem", kLayouts};
  static constexpr int kPollTag = 3003;

  explicit GuildViewItem(ClientContext& ctx);
  ~GuildViewItem() override;
  void onEnter() override;
  void onExit() override;
  void setItemInfo();
  void pressButton();
  void openBoss();

  bool polling() const;
  std::string caption() const;
  std::string percent() const;
  GuildBossView* bossView() const { return bossView_.get(); }
  GuildAttView* attView() const { return attView_.get(); }

 private:
  std::unique_ptr<GuildBossView> bossView_;
  std::unique_ptr<GuildAttView> attView_;
  EventBindings bindings_;
};

}  // namespace client
