#pragma once
// The world boss's damage ranking: who dealt the last blow (with the reward
// of the last blow), and the 20 best damage dealers, one row each with the
// reward of the place. Asks for the ranking at every showing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/worldBoss/WorldBossRecords.h"
#include "client/modules/worldBoss/WorldBossReward.h"

namespace engine {
class Label;
}

namespace client {

// One row, made for its place on first need and then reused.
class WorldBossRankItem {
 public:
  // The row's tree and the children it fills, looked up by the screen.
  struct Parts {
    engine::NodePtr node;
    std::shared_ptr<engine::Label> title, damage;
    engine::NodePtr cells[2];
  };
  WorldBossRankItem(ClientContext& ctx, const Parts& parts, int place);
  void setItemInfo(const WorldBossAttVo& row);

  engine::Node& node() const { return *node_; }
  int place() const { return place_; }
  std::string title() const;
  std::string damage() const;
  const WorldBossRewardCell& cell(int i) const { return *cells_[static_cast<std::size_t>(i)]; }

 private:
  ClientContext& ctx_;
  engine::NodePtr node_;
  int place_;
  std::shared_ptr<engine::Label> title_, damage_;
  std::vector<std::unique_ptr<WorldBossRewardCell>> cells_;
};

class WorldBossRankView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "worldBoss/worldBossRank.layout";
  static constexpr const char* kItemLayout = "worldBoss/worldBossRankItem.layout";
  static constexpr ChildRef kBossTab{"Button_1"}, kRankTab{"Button_2"}, kHelp{"helpBtn"}, kClose{"closeBtn"},
      kKillName{"killName"}, kKillState{"killState"}, kKillCell1{"killCell1"}, kKillCell2{"killCell2"},
      kScroll{"scroll"};
  static constexpr ChildRef kRankName{"rankName"}, kDamage{"damage"}, kCell1{"cell1"}, kCell2{"cell2"};
  static constexpr ChildRef kViewChildren[] = {kBossTab,   kRankTab,   kHelp,      kClose, kKillName,
                                               kKillState, kKillCell1, kKillCell2, kScroll};
  static constexpr ChildRef kItemChildren[] = {kRankName, kDamage, kCell1, kCell2};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"world boss ranking", kLayouts};
  static constexpr int kShownPlaces = 20;
  static constexpr float kRowHeight = 124;

  explicit WorldBossRankView(ClientContext& ctx);
  ~WorldBossRankView() override;
  // Shows the screen and asks for the ranking.
  void onEnter() override;
  // Fills the screen from the controller's ranking; `killer` dealt the last blow ("" when none).
  void showRank(const std::string& killer);
  void btnHandler(int button);

  std::string killName() const;
  std::string killState() const;
  std::vector<const WorldBossRankItem*> shownRows() const;
  float contentHeight() const;

 private:
  WorldBossRankItem& rowAt(int place);

  std::vector<std::unique_ptr<WorldBossRankItem>> rows_;
  std::unique_ptr<WorldBossRewardCell> killCells_[2];
  EventBindings bindings_;
};

}  // namespace client
