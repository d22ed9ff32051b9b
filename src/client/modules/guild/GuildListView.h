#pragma once
// The guild list a player without a guild sees in the hall: one row per guild
// with its join button, and the refresh (4-second cool-down), search and
// create buttons; search and creation share one small window.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/guild/GuildCreateOrSearchView.h"
#include "client/modules/guild/GuildRecords.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class GuildListView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildList.layout";
  static constexpr const char* kRowLayout = "guild/guildListItem.layout";
  static constexpr ChildRef kList{"list"}, kRefresh{"Button_1"}, kSearch{"Button_2"}, kCreate{"Button_3"};
  static constexpr ChildRef kRowPanel{"rowPanel"}, kRowLv{"rowPanel/Text_1"}, kRowId{"rowPanel/Text_2"},
      kRowName{"rowPanel/Text_3"}, kRowPeople{"rowPanel/Text_4"}, kRowJoin{"rowPanel/joinBtn"};
  static constexpr ChildRef kViewChildren[] = {kList, kRefresh, kSearch, kCreate};
  static constexpr ChildRef kRowChildren[] = {kRowPanel, kRowLv, kRowId, kRowName, kRowPeople, kRowJoin};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kRowLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"GuildListView", kLayouts};

  static constexpr float kWidth = 608, kRowHeight = 68, kMinHeight = 530;
  static constexpr double kRefreshSeconds = 4;
  static constexpr const char* kJoinAsk = "确定加入该帮派吗？";
  static constexpr const char* kCooling = "刷新冷却中";

  explicit GuildListView(ClientContext& ctx);
  ~GuildListView() override;
  void setItemInfo(const std::vector<GuildListVo>& list);
  void btnHandler(int index);
  // Destroys the window and the pane's nodes.
  void deleteAll();

  struct Row {
    engine::NodePtr node;
    std::optional<GuildListVo> info;
  };
  const std::vector<Row>& rows() const { return item_list; }
  engine::ScrollView& list() const { return *list_; }
  GuildCreateOrSearchView* window() const { return searchOrCreateView.get(); }

 private:
  Row& rowAt(std::size_t i);
  std::shared_ptr<engine::ScrollView> list_;
  std::vector<Row> item_list;
  std::unique_ptr<GuildCreateOrSearchView> searchOrCreateView;
  std::optional<double> time;
};

}  // namespace client
