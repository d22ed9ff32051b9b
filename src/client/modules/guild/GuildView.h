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
class GuildViewItem;

class GuildView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildView.layout";
  static constexpr ChildRef kHall{"hallPanel"}, kListHolder{"listHolder"}, kExpBar{"expBar"}, kJob{"jobImg"},
      kTiles{"tileList"};
  static constexpr ChildRef kText[10] = {{"Text_1"}, {"Text_2"}, {"Text_3"}, {"Text_4"}, {"Text_5"},
                                         {"Text_6"}, {"Text_7"}, {"Text_8"}, {"Text_9"}, {"Text_10"}};
  static constexpr ChildRef kButton[7] = {{"Button_1"}, {"Button_2"}, {"Button_3"}, {"Button_4"},
                                          {"Button_5"}, {"Button_6"}, {"Button_7"}};
  static constexpr ChildRef kViewChildren[] = {
      kHall,      kListHolder, kExpBar,    kJob,       kTiles,     kText[0],  kText[1], kText[2],
      kText[3],   kText[4],    kText[5],   kText[6],   kText[7],   kText[8],  kText[9], kButton[0],
      kButton[1], kButton[2],  kButton[3], kButton[4], kButton[5], kButton[6]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildView", kLayouts};

  static constexpr const char* kSignBadge = "guild_sign2";
  static constexpr int kHelpPage = 5;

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
  std::optional<int> pendingIndex() const { return index; }

 private:
  void showList();
  void showGuild();
  std::optional<int> index;
  std::unique_ptr<GuildListView> guildListView;
  std::unique_ptr<GuildBuildView> guildBuildView;
  std::unique_ptr<GuildPeopleView> guildPeopleView;
  EventBindings bindings_;
};

}  // namespace client
