#pragma once
// The own guild's three squads of the guild war as cards (the squad's bonus,
// its member count out of seven, a mark on the player's own squad); a tap on a
// card asks to join that squad. Buttons: back to the war, help, member list.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/guild/GuildTeamRecords.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class RichLabel;

class GuildTeamJoinItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildTeamJoinItem.layout";
  static constexpr ChildRef kImage{"img"}, kBonus{"bonus"}, kCount{"count"}, kMine{"mine"};
  static constexpr ChildRef kViewChildren[] = {kImage, kBonus, kCount, kMine};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamJoinItem", kLayouts};
  static constexpr int kMostMembers = 7;

  GuildTeamJoinItem(ClientContext& ctx, int squad);
  void setItemInfo(const std::vector<GuildTeamVo>& members, bool mine);
  std::string count() const;
  bool marked() const;

 private:
  int squad_;
  std::shared_ptr<RichLabel> bonus_;
};

class GuildTeamJoinView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildTeamJoin.layout";
  static constexpr ChildRef kList{"list"}, kDownTime{"downTime"};
  static constexpr ChildRef kButton[3] = {{"Button_1"}, {"Button_2"}, {"Button_3"}};
  static constexpr ChildRef kViewChildren[] = {kList, kDownTime, kButton[0], kButton[1], kButton[2]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamJoinView", kLayouts};
  static constexpr float kCardGap = 184, kWidth = 606, kMinHeight = 800;

  explicit GuildTeamJoinView(ClientContext& ctx);
  ~GuildTeamJoinView() override;
  void onEnter() override;
  const std::vector<std::unique_ptr<GuildTeamJoinItem>>& cards() const { return cards_; }
  std::string downTime() const;

 private:
  void showSquads();
  std::shared_ptr<engine::ScrollView> list_;
  std::vector<std::unique_ptr<GuildTeamJoinItem>> cards_;
  EventBindings bindings_;
};

}  // namespace client
