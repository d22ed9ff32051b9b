#pragma once
// The guild war's main screen: when the next stage opens, the countdown to
// it, the own guild's fight number, place and qualification, and a list of
// either the sign-up ranking or this season's bracket. Its buttons lead to
// the hall, the help page, last season's bracket and the squads.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/guild/GuildTeamRecords.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class GuildTeamBracket;
class GuildTeamLastFightView;

// A row of the sign-up ranking.
class GuildTeamFightItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildTeamItem.layout";
  static constexpr ChildRef kPanel{"rowPanel"};
  static constexpr ChildRef kText[5] = {{"Text_1"}, {"Text_2"}, {"Text_3"}, {"Text_4"}, {"Text_5"}};
  static constexpr ChildRef kViewChildren[] = {kPanel, kText[0], kText[1], kText[2], kText[3], kText[4]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamFightItem", kLayouts};

  GuildTeamFightItem(ClientContext& ctx, engine::ScrollView& list, int place);
  void setItemInfo(const GuildTeamRankVo& entry);
  std::string column(int i) const;

 private:
  int place_;
};

class GuildTeamFightView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildTeamFight.layout";
  static constexpr ChildRef kText[5] = {{"Text_1"}, {"Text_2"}, {"Text_3"}, {"Text_4"}, {"Text_5"}};
  static constexpr ChildRef kButton[4] = {{"Button_1"}, {"Button_2"}, {"Button_3"}, {"Button_4"}};
  static constexpr ChildRef kTitles{"titleStrip"}, kFrame{"listFrame"}, kList{"list"};
  static constexpr ChildRef kViewChildren[] = {kText[0],   kText[1],   kText[2],   kText[3],
                                               kText[4],   kButton[0], kButton[1], kButton[2],
                                               kButton[3], kTitles,    kFrame,     kList};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamFightView", kLayouts};
  static constexpr int kHelpPage = 19;
  static constexpr float kRowHeight = 70;

  explicit GuildTeamFightView(ClientContext& ctx);
  ~GuildTeamFightView() override;
  void onEnter() override;
  void onExit() override;
  void btnHandler(int index);

  std::string text(int i) const;
  const std::vector<std::unique_ptr<GuildTeamFightItem>>& rankRows() const { return rankRows_; }
  GuildTeamBracket& bracket() const { return *bracket_; }
  GuildTeamLastFightView* lastFightView() const { return lastFight_.get(); }
  engine::ScrollView& list() const { return *list_; }

 private:
  void showInfo();
  void showTexts(const GuildTeamFightInfo& info);
  void showRanking(const GuildTeamFightInfo& info);
  void showBracket(const GuildTeamFightInfo& info);
  void removeRows();
  std::shared_ptr<engine::ScrollView> list_;
  std::vector<std::unique_ptr<GuildTeamFightItem>> rankRows_;
  std::unique_ptr<GuildTeamBracket> bracket_;
  std::unique_ptr<GuildTeamLastFightView> lastFight_;
  EventBindings bindings_;
};

}  // namespace client
