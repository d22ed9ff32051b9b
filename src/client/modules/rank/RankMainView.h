#pragma once
// The ranking screen: one row per ranking kind with its leader. A leader's
// head opens that player's popup; the row's button opens the kind's top 20.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/rank/RankRecords.h"

namespace engine {
class ScrollView;
}

namespace client {

class RankMainView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "rank/rankMain.layout";
  static constexpr const char* kItemLayout = "rank/rankMainItem.layout";
  // One leader row per ranking kind.
  static constexpr std::size_t kMostRows = 7;
  static constexpr ChildRef kScroll{"Panel_1/ScrollView_1"};
  static constexpr ChildRef kJob{"Image_job"};
  static constexpr ChildRef kLine{"Text_2"};
  static constexpr ChildRef kRowButton{"Layer/Button_1"};
  static constexpr ChildRef kRowHead{"Layer/Panel_1"};
  static constexpr ChildRef kRowKind{"Layer/name"};
  static constexpr ChildRef kRowLeader{"Layer/Text_1"};
  static constexpr ChildRef kRowFigure{"Layer/Text_2"};
  static constexpr ChildRef kRowHeadPicture{"Sprite_2"};
  static constexpr ChildRef kViewChildren[] = {kScroll, kJob, kLine};
  static constexpr ChildRef kItemChildren[] = {kRowButton, kRowHead,   kRowKind,
                                               kRowLeader, kRowFigure, kRowHeadPicture};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"RankMainView", kLayouts};
  static constexpr float kRowHeight = 158;

  explicit RankMainView(ClientContext& ctx);

  // Shows the screen, sets the job picture and asks the leaders (23001).
  void onEnter() override;
  // The leader rows from the controller's list.
  void initItems();

  struct Item {
    engine::NodePtr node;
    RankAllVo info;
  };
  const std::vector<Item>& items() const { return item_list; }
  engine::ScrollView& scroll() const { return *scroll_; }

 private:
  EventBindings bindings_;
  Item& itemAt(std::size_t index);
  void setItemInfo(Item& item, const RankAllVo& leader);

  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<Item> item_list;
};

}  // namespace client
