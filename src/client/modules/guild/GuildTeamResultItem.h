#pragma once
// A row of a guild-war bracket: the two guilds of one pairing with their
// win/lose marks, the versus image and the report button, or the "fighting"
// animation while the match runs; and the row of a stage's title. A tap on a
// guild's name opens its squads; the report button replays the match.

#include <functional>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/modules/guild/GuildTeamRecords.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class GuildTeamResultTitle : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildTeamResultTitle.layout";
  static constexpr ChildRef kText{"Text_1"};
  static constexpr ChildRef kViewChildren[] = {kText};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamResultTitle", kLayouts};

  explicit GuildTeamResultTitle(ClientContext& ctx);
  // The stage's name, "" beyond the final.
  void setItemInfo(int stage);
  std::string text() const;
};

class GuildTeamResultItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildTeamResultItem.layout";
  static constexpr ChildRef kName1{"name1"}, kName2{"name2"}, kArea1{"area1"}, kArea2{"area2"},
      kMark1{"mark1"}, kMark2{"mark2"}, kVersus{"vs"}, kWait{"wait"}, kReport{"reportBtn"};
  static constexpr ChildRef kViewChildren[] = {kName1, kName2,  kArea1, kArea2, kMark1,
                                               kMark2, kVersus, kWait,  kReport};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildTeamResultItem", kLayouts};
  static constexpr float kInnerX1 = 108, kInnerX2 = 376, kOuterX1 = 64, kOuterX2 = 420;
  static constexpr int kEffectTag = 77;

  // `type` 1 this season's bracket, 2 last season's; `onReport` runs after the report is asked.
  GuildTeamResultItem(ClientContext& ctx, engine::ScrollView& list, int type, int stage,
                      std::function<void()> onReport = {});
  void setItemInfo(const std::optional<GuildTeamFightVo>& pairing);
  void setStage(int stage) { stage_ = stage; }
  // The report button's action.
  void report();
  const std::optional<GuildTeamFightVo>& pairing() const { return pairing_; }

 private:
  void showFighting();
  void showWaiting();
  void showResult();
  void openSquads(int side);
  engine::ScrollView& list_;
  int type_;
  int stage_;
  std::function<void()> onReport_;
  std::optional<GuildTeamFightVo> pairing_;
};

}  // namespace client
