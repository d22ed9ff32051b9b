#pragma once
// The full ranking of one kind, its top 20, in a popup over the ranking
// screen. It redraws on every full ranking that arrives (also while hidden,
// whoever asked); a tap on a player's row opens that player's popup.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/rank/RankRecords.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class RichLabel;

// One row of any full ranking, as the popup shows it.
struct RankShownRow {
  std::optional<int> rankNum;
  std::optional<RankAllVo> key;  // id, server_id, plat_id; none for guilds
  std::string name;
  std::string guildName;
  std::optional<int> turn;
  int turn_lv = 0;
  std::optional<std::int64_t> fightNum;
  int career = 0;
};

class RankMoreView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "arena/arenaRank.layout";
  static constexpr const char* kItemLayout = "arena/arenaRankItem.layout";
  static constexpr ChildRef kScroll{"Panel_1/ScrollView_1"};
  static constexpr ChildRef kTitle{"Panel_1/Text_1"};
  static constexpr ChildRef kSubtitle{"Panel_1/Text_2"};
  static constexpr ChildRef kClose{"Panel_1/Button_1"};
  static constexpr ChildRef kRowPanel{"Panel_1"};
  static constexpr ChildRef kRowHead{"Image_head"};
  static constexpr ChildRef kViewChildren[] = {kScroll, kTitle, kSubtitle, kClose};
  static constexpr ChildRef kItemChildren[] = {kRowPanel, kRowHead};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"RankMoreView", kLayouts};
  static constexpr std::size_t kShownRows = 20;
  static constexpr float kRowHeight = 158;
  static constexpr double kTapMilliseconds = 100;

  RankMoreView(ClientContext& ctx, const RankAllVo& leader);

  // Keeps the leader and asks its kind's full ranking.
  void setInfo(const RankAllVo& leader);
  void onEnter() override;

  struct Item {
    int index = 0;
    engine::NodePtr node;
    RankShownRow info;
    double time = 0;  // milliseconds of the last touch-down
    std::shared_ptr<RichLabel> nameLine, levelLine, placeLine;
  };
  const std::vector<Item>& items() const { return item_list; }
  engine::Label& title() const { return *title_; }
  engine::Label& subtitle() const { return *subtitle_; }
  engine::ScrollView& scroll() const { return *scroll_; }

  // The rows of kind `kind` from the controller's lists, sorted by place (the lists too).
  std::vector<RankShownRow> listOf(int kind);

 private:
  EventBindings bindings_;
  void draw(int kind);
  void setTitles(int kind);
  Item& itemAt(std::size_t index);
  void setItemInfo(Item& item, int kind);
  void release(std::size_t index, engine::Widget& panel);

  RankAllVo info;
  std::shared_ptr<engine::Label> title_, subtitle_;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<Item> item_list;
};

}  // namespace client
