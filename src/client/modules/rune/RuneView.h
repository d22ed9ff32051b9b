#pragma once
// The rune upgrade screen: one stone of the bag with the price of its next level and its upgrade luck, or
// the top-level notice once it is at level 15. Every successful upgrade comes back as the stone, which is
// shown again with the price of the step after it.

#include <memory>

#include "client/base/ScreenBase.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/rune/RuneRecords.h"

namespace engine {
class Label;
class LoadingBar;
}  // namespace engine

namespace client {

class RuneView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "rune/RuneUp.layout";
  static constexpr ChildRef kBackground{104}, kClose{106}, kUpgrade{113}, kCost{120}, kCostText{116},
      kLuckBar{121}, kLuckText{124};
  static constexpr ChildRef kViewChildren[] = {kBackground, kClose,   kUpgrade, kCost,
                                               kCostText,   kLuckBar, kLuckText};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"RuneView", kLayouts};
  static constexpr int rune_max = 15;

  RuneView(ClientContext& ctx, const GoodsPtr& stone);
  ~RuneView() override;

  void onEnter(const GoodsPtr& stone);
  using ScreenBase::onEnter;
  void setInfo(const GoodsPtr& stone);
  // The price and luck of the shown stone's next level (an answer about another stone is passed over).
  void setRuneInfo(const RuneUpgradeInfo& upgrade);
  void upgrade();

  // The bar's fill for `luck` of `most`: 0 to 100, full when the server gives no most.
  static float luckPercent(int luck, int most);

  const GoodsPtr& info() const { return info_; }
  GoodsItem& stoneCell() const { return *cell_; }
  engine::Label& costText() const;
  engine::Label& luckText() const;
  engine::LoadingBar& luckBar() const;
  bool atTop() const { return top_ != nullptr && top_->isVisible(); }
  // The cost group and the upgrade button are on show.
  bool priceShown() const;

 private:
  void showTop(bool top);

  std::unique_ptr<GoodsItem> cell_;
  std::shared_ptr<engine::Label> top_;
  GoodsPtr info_;
};

}  // namespace client
