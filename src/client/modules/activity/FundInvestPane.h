#pragma once
// The growth fund (activity 10): the ordinary and the luxury fund under two
// tabs, each with its price, its total, a buy button or the bought mark, and
// its reward rows by role level (lowest level at the top), each claimable
// once the fund is bought and the role has reached the level.

#include <memory>
#include <vector>

#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/GiftCells.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class CustomTabbar;

// One reward row of a fund.
class FundInvestedItem {
 public:
  static constexpr const char* kLayout = "activity/layout/fundInvestItem.layout";
  static constexpr ChildRef kBg{"Image_1"}, kCaption{"caption"}, kMark{"mark"}, kGet{"getBtn"};
  static constexpr ChildRef kRowChildren[] = {kBg, kCaption, kMark, kGet};

  struct Parts {
    engine::NodePtr node;
    std::shared_ptr<engine::Node> bg;
    std::shared_ptr<engine::Label> caption, mark;
    std::shared_ptr<engine::Button> get;
  };
  FundInvestedItem(ClientContext& ctx, Parts parts);
  void updateView(const FundRewardVo& row);
  bool isCanGetted() const { return claimable_; }
  engine::Node& node() const { return *parts_.node; }
  engine::Label& caption() const { return *parts_.caption; }
  engine::Label& mark() const { return *parts_.mark; }
  engine::Button& getButton() const { return *parts_.get; }
  const GiftCells& cells() const { return cells_; }

 private:
  ClientContext& ctx_;
  Parts parts_;
  FundRewardVo row_;
  bool claimable_ = false;
  GiftCells cells_;
};

class FundInvestPane : public ActivityPanel {
 public:
  static constexpr const char* kLayout = "activity/layout/activityPanel4.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kClose{"Button_1"}, kBuy{"buyBtn"}, kMarkLbl{"markLbl"},
      kPrice{"priceLbl"}, kTotal{"totalLbl"}, kTabs{"tabs"}, kScroll{"ScrollView_1"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kClose, kBuy,  kMarkLbl,
                                               kPrice, kTotal, kTabs, kScroll};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren},
                                                {FundInvestedItem::kLayout, FundInvestedItem::kRowChildren}};
  static constexpr ScreenChildren kChildren{"FundInvestPane", kLayouts};

  static constexpr float kRowHeight = 187, kViewHeight = 558, kInnerWidth = 560;

  // The fixed terms of a fund.
  struct FundTerms {
    int price;
    int total;
    int vipLev;
  };
  static FundTerms termsOf(int fundType);

  explicit FundInvestPane(ClientContext& ctx);
  ~FundInvestPane() override;

  // Redraws the current tab from the controller's fund data.
  void update();
  void updateTab(int fundType);
  // Tests a purchase of the current fund and asks it when the role may buy.
  void checkCondition();

  int current() const { return current_; }
  const std::vector<std::unique_ptr<FundInvestedItem>>& rows() const { return rows_; }
  engine::ScrollView& scroll() const { return *scroll_; }
  CustomTabbar& tabbar() const { return *tabbar_; }

 private:
  void updateView();
  FundInvestedItem& rowAt(std::size_t i);

  int current_ = FundTypeList::Normal;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<CustomTabbar> tabbar_;
  std::vector<std::unique_ptr<FundInvestedItem>> rows_;
};

}  // namespace client
