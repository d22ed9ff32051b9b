/*
 * Declares the shop page and the cell it repeats for each entry. The page owns its cells and grows
 * them on demand, each cell owns a goods icon and the entry it shows, and the page's bindings
 * bring in model changes. The costs stay empty until an event delivers them, which is what holds
 * back the paid actions.
 */
#pragma once
// The guild shop: the stock three to a row with its contribution prices, the
// member's contribution and the shop level, a refresh paid in contribution
// and an upgrade paid in guild funds, each asked first.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildRecords.h"

namespace client {

// Both are only declared here: the cell's destructor lives in the source file, where GoodsItem is
// complete, and a pointer to a GuildController method needs no definition.
class GoodsItem;
class GuildController;

class GuildShopItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildShopItem.layout";
  static constexpr ChildRef kCell{"cellHolder"}, kName{"Text_1"}, kPrice{"Text_2"}, kBuy{"Button_1"};
  static constexpr ChildRef kViewChildren[] = {kCell, kName, kPrice, kBuy};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildShopItem", kLayouts};

  explicit GuildShopItem(ClientContext& ctx);
  ~GuildShopItem() override;
  void setItemInfo(const GuildShopVo& entry);
  std::string name() const;
  std::string price() const;
  void buy();

 private:
  // The entry last passed to setItemInfo; buying uses its typeId.
  GuildShopVo entry_;
  std::unique_ptr<GoodsItem> cell_;
};

class GuildShopView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildShop.layout";
  static constexpr ChildRef kText[3] = {{"Text_1"}, {"Text_2"}, {"Text_3"}};
  static constexpr ChildRef kLevel{"shopLv"}, kGrid{"grid"};
  static constexpr ChildRef kButton[4] = {{"Button_1"}, {"Button_2"}, {"Button_3"}, {"Button_4"}};
  static constexpr ChildRef kViewChildren[] = {kText[0],   kText[1],   kText[2],   kLevel,    kGrid,
                                               kButton[0], kButton[1], kButton[2], kButton[3]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildShopView", kLayouts};
  // Distances between neighbouring cells' positions, used by refresh to lay out the grid.
  static constexpr float kColumnGap = 197, kRowGap = 260;

  explicit GuildShopView(ClientContext& ctx);
  ~GuildShopView() override;
  void onEnter() override;
  void btnHandler(int index);

  // Counts from 1 to 3, as the layout names do.
  std::string text(int i) const;
  std::string level() const;
  const std::vector<std::unique_ptr<GuildShopItem>>& cells() const { return cells_; }
  const std::optional<GuildEventType::ShopCosts>& costs() const { return data_; }

 private:
  void refresh();
  void showOwn(int contribution);
  void ask(int cost, const char* first, const char* second, const char* third, int held,
           void (GuildController::*send)());
  std::optional<GuildEventType::ShopCosts> data_;
  // May hold more cells than the stock has entries; the surplus ones are hidden, so the size is
  // not the stock's size.
  std::vector<std::unique_ptr<GuildShopItem>> cells_;
  EventBindings bindings_;
};

}  // namespace client
