#pragma once
// The guild hall: the own guild's level, name, funds, members, experience,
// notice, academy and shop levels and id, the seven buttons (sign-in,
// donation, skills, shop, members, guild team fight, help) and the tile list.
// A player without a guild sees the guild list pane instead. A button index
// given at opening is pressed once the own guild has arrived.

#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class GuildBuildView;
class GuildListView;
class GuildPeopleView;
class GuildShopView;
class GuildSkillView;
class GuildViewItem;

class GuildView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildView.layout";
  static constexpr ChildRef kHall{"hallPanel"}, kListHolder{"listHolder"}, kExpBar{"hallPanel/expBar"},
      kJob{"hallPanel/jobImg"}, kTiles{"hallPanel/tileList"};
  static constexpr ChildRef kText[10] = {{"hallPanel/Text_1"}, {"hallPanel/Text_2"}, {"hallPanel/Text_3"},
                                         {"hallPanel/Text_4"}, {"hallPanel/Text_5"}, {"hallPanel/Text_6"},
                                         {"hallPanel/Text_7"}, {"hallPanel/Text_8"}, {"hallPanel/Text_9"},
                                         {"hallPanel/Text_10"}};
  static constexpr ChildRef kButton[7] = {
      {"hallPanel/Button_1"}, {"hallPanel/Button_2"}, {"hallPanel/Button_3"}, {"hallPanel/Button_4"},
      {"hallPanel/Button_5"}, {"hallPanel/Button_6"}, {"hallPanel/Button_7"}};
  static constexpr ChildRef kViewChildren[] = {
      kHall,      kListHolder, kExpBar,    kJob,       kTiles,     kText[0],  kText[1], kText[2],
      kText[3],   kText[4],    kText[5],   kText[6],   kText[7],   kText[8],  kText[9], kButton[0],
      kButton[1], kButton[2],  kButton[3], kButton[4], kButton[5], kButton[6]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildView", kLayouts};

  static constexpr const char* kSignBadge = "guild_sign2";
  static constexpr int kHelpPage = 5;
  static constexpr float kTileGap = 180;

  explicit GuildView(ClientContext& ctx);
  ~GuildView() override;
  void onEnter(std::optional<int> index);
  void onEnter() override { onEnter(std::nullopt); }
  void onExit() override;
  // Draws the own guild from the model.
  void showView();
  void btnHandler(int index);

  GuildListView* listView() const { return guildListView.get(); }
  GuildBuildView* buildView() const { return guildBuildView.get(); }
  GuildPeopleView* peopleView() const { return guildPeopleView.get(); }
  GuildShopView* shopView() const { return guildShopView.get(); }
  GuildSkillView* skillView() const { return guildSkillView.get(); }
  GuildViewItem* bossTile() const { return beastTile.get(); }
  std::optional<int> pendingIndex() const { return index; }

 private:
  void showList();
  void showGuild();
  void addTiles();
  std::optional<int> index;
  std::unique_ptr<GuildListView> guildListView;
  std::unique_ptr<GuildBuildView> guildBuildView;
  std::unique_ptr<GuildPeopleView> guildPeopleView;
  std::unique_ptr<GuildShopView> guildShopView;
  std::unique_ptr<GuildSkillView> guildSkillView;
  std::unique_ptr<GuildViewItem> beastTile;
  EventBindings bindings_;
};

}  // namespace client
