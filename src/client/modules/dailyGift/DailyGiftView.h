#pragma once
// The daily gift window: the gifts offered, claimable ones first, each with
// its item, description, contents and claim button or claimed sign, and the
// button to the gift-code popup (not in review builds). Redrawn on every list,
// also while hidden.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/dailyGift/DailyGiftRecords.h"

namespace engine {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class GiftsView;
class GoodsItem;
class RichLabel;

class DailyGiftView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "dailyGift/dailyGiftView.layout";
  static constexpr const char* kItemLayout = "dailyGift/dailyGiftItem.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kText1{"Panel_1/Text_1"}, kText2{"Panel_1/Text_2"},
      kClose{"Panel_1/Button_1"}, kCode{"Panel_1/Button_2"}, kScroll{"Panel_1/ScrollView_1"};
  static constexpr ChildRef kRowPanel{"Panel_1"}, kRowName{"Panel_1/Text_1"}, kRowDesc{"Panel_1/Text_desc"},
      kRowContents{"Panel_1/Node_contents"}, kRowCell{"Panel_1/cell"}, kRowClaim{"Panel_1/Button_1"},
      kRowSign{"Panel_1/getSign"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kText1, kText2, kClose, kCode, kScroll};
  static constexpr ChildRef kItemChildren[] = {kRowPanel, kRowName,  kRowDesc, kRowContents,
                                               kRowCell,  kRowClaim, kRowSign};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"DailyGiftView", kLayouts};

  static constexpr float kRowHeight = 140;
  static constexpr float kMinHeight = 712;
  static constexpr float kContentsWidth = 330;
  static constexpr int kContentsFontSize = 20;

  explicit DailyGiftView(ClientContext& ctx);
  ~DailyGiftView() override;

  // Shows the window and asks the list.
  void onEnter() override;
  // Redraws the rows from the controller's list.
  void initItems();

  struct Row {
    engine::NodePtr node;
    std::shared_ptr<engine::Label> name, desc;
    std::shared_ptr<engine::Button> claim;
    std::shared_ptr<engine::ImageView> sign;
    std::shared_ptr<RichLabel> contents;
    std::unique_ptr<GoodsItem> cell;
    DailyGiftVo gift;
  };
  const std::vector<std::unique_ptr<Row>>& rows() const { return rows_; }
  engine::ScrollView& scroll() const { return *scroll_; }
  GiftsView* codeView() const { return codeView_.get(); }

 private:
  Row& rowAt(std::size_t index);
  void setItemInfo(Row& row, const DailyGiftVo& gift);
  void openCode();

  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<std::unique_ptr<Row>> rows_;
  std::unique_ptr<GiftsView> codeView_;
  EventBindings bindings_;
};

}  // namespace client
