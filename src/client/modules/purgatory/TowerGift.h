#pragma once
// The star gift window of the current tower: one row per gift type, in type
// order, each with the gift's item cell, name, contents for the role's job,
// and the claim button or the sign of its state.

#include <map>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/purgatory/TowerRecords.h"

namespace client {

class GoodsItem;
class RichLabel;
namespace config {
struct Goods;
}

// One gift row, reused for whatever gift stands at its place.
struct TowerGiftItem {
  engine::NodePtr node;
  std::shared_ptr<RichLabel> contents;
  std::shared_ptr<GoodsItem> cell;
  TowerGiftRow gift;
};

class TowerGift : public ScreenBase {
 public:
  static constexpr const char* kLayout = "purgatory/tower/towerGift.layout";
  static constexpr const char* kItemLayout = "dailyGift/dailyGiftItem.layout";
  static constexpr ChildRef kTitle{"ttfTitle"}, kScroll{"scrollView"}, kClose{"Button_1"};
  static constexpr ChildRef kPanel{"Panel_1"}, kClaim{"Panel_1/Button_1"}, kSign{"Panel_1/getSign"},
      kText{"Panel_1/Text_1"}, kCell{"Panel_1/cell"};
  static constexpr ChildRef kViewChildren[] = {kTitle, kScroll, kClose};
  static constexpr ChildRef kItemChildren[] = {kPanel, kClaim, kSign, kText, kCell};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"tower star gifts", kLayouts};
  static constexpr float kRowGap = 145, kListWidth = 604, kListHeight = 772, kContentsWidth = 366;
  static constexpr const char* kNotClaimable = "dailyGift/res/getSign.png";
  static constexpr const char* kClaimed = "purgatory/res/imgOreadyGet.png";

  explicit TowerGift(ClientContext& ctx);
  void onEnter() override;
  // Fills the rows from the gifts by type: types 1, 2, ... up to the first type without a gift.
  void initView(const std::map<int, TowerGiftRow>& gifts);
  void refresh(TowerGiftItem& row, const TowerGiftRow& gift);

  // What the window shows, for tests.
  const std::vector<TowerGiftItem>& rows() const { return rows_; }
  std::size_t shownRows() const;
  bool claimShown(std::size_t index) const;
  std::string signImage(std::size_t index) const;
  std::string rowText(std::size_t index) const;
  // The catalogue id the row's item cell shows, 0 for none.
  int cellGoods(std::size_t index) const;
  std::string title() const;
  void tapClaim(std::size_t index);

 private:
  TowerGiftItem& rowAt(std::size_t index);
  void clearContents(TowerGiftItem& row);
  // The item cell of `gift`; hidden for none.
  void showCell(TowerGiftItem& row, const config::Goods* gift);

  std::vector<TowerGiftItem> rows_;
};

}  // namespace client
