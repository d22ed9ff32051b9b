#pragma once
// The limited-time purchase (activity 0) and the merged-server limited
// purchase (18): gift packs sold at a discount with a daily limit, one tab
// each in a column with the packs left beside it; the selected pack shows
// its goods, its limit, its prices, its note and its days left, and a buy
// button. The selected tab is kept across refreshes.

#include <memory>
#include <optional>
#include <vector>

#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/ActivityRecords.h"
#include "client/modules/activity/GiftCells.h"

namespace engine {
class Label;
}  // namespace engine

namespace client {

class CustomTabbar;

class LimitedPurchasePanel : public ActivityPanel {
 public:
  static constexpr const char* kLayout = "activity/activityPanel2.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kButton1{"Button_1"}, kButton2{"Button_2"},
      kButton3{"Button_3"}, kTitle{"title"}, kLimit{"limit"}, kLeft{"left"}, kPrice{"price"},
      kSalePrice{"salePrice"}, kNote{"note"}, kDays{"days"}, kTabs{"tabs"}, kGoods{"goods"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kButton1,   kButton2, kButton3, kTitle, kLimit, kLeft,
                                               kPrice, kSalePrice, kNote,    kDays,    kTabs,  kGoods};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"LimitedPurchasePanel", kLayouts};

  static constexpr int kLimited = 0, kCrossLimit = 18;
  static constexpr int kNoLimit = 999;
  static constexpr float kTabWidth = 170, kTabHeight = 68, kTabGap = 30;

  LimitedPurchasePanel(ClientContext& ctx, int id);
  ~LimitedPurchasePanel() override;

  // Shows a new pack list; an empty one takes the panel's main-screen icon away and closes the panel.
  void initInfo(const std::vector<GiftPackRow>& list);
  // Shows pack `k` (from 1); an index without a pack shows nothing.
  void showPack(int k);
  // Buys the pack on show; nothing before a pack is shown.
  void buy();

  int index() const { return index_; }
  const std::optional<GiftPackRow>& info() const { return info_; }
  CustomTabbar* tabs() const { return tabbar_.get(); }
  const std::vector<std::shared_ptr<engine::Label>>& leftLabels() const { return leftLabels_; }
  std::size_t markersShown() const;
  engine::Label& text(const ChildRef& ref) const;
  const GiftCells& cells() const { return *cells_; }

 protected:
  void onShown() override;

 private:
  void buildTabs();

  int id_;
  std::vector<GiftPackRow> gift_list_;
  int index_ = 1;
  std::optional<GiftPackRow> info_;
  std::shared_ptr<engine::Node> tabsNode_;
  std::shared_ptr<CustomTabbar> tabbar_;
  std::vector<std::shared_ptr<engine::Label>> leftLabels_;
  std::vector<std::shared_ptr<engine::Node>> markers_;
  std::unique_ptr<GiftCells> cells_;
};

}  // namespace client
