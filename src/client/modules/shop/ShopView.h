#pragma once
// The shop page: the role's level, coins, diamonds, VIP and job, the luck
// rate, the renewal countdown and the slot grid (three a row), with the
// top-up, renew, buy-all, coin-buying and help buttons. A full page on the UI
// layer without a close button: the bottom menu leaves it.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/shop/ShopRecords.h"

namespace engine {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class GoodsItem;

class ShopView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "shop/shop.layout";
  static constexpr const char* kTileLayout = "arena/shopItem.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kLevel{"Panel_1/Text_level"}, kCoins{"Panel_1/Text_coins"},
      kGolds{"Panel_1/Text_golds"}, kVip{"Panel_1/Image_vip"}, kJob{"Panel_1/Image_job"},
      kLuck{"Panel_1/Text_luck"}, kTime{"Panel_1/Text_time"}, kGrid{"Panel_1/ScrollView_goods"},
      kRecharge{"Panel_1/Button_recharge"}, kRenew{"Panel_1/Button_renew"}, kBuyAll{"Panel_1/Button_buyAll"},
      kBuyCoins{"Panel_1/Button_coins"}, kHelp{"Panel_1/Button_help"};
  static constexpr ChildRef kTileName{"Panel_1/Text_name"}, kTileIcon{"Panel_1/Image_icon"},
      kTilePrice{"Panel_1/Text_price"}, kTilePriceIcon{"Panel_1/Image_price"}, kTileBuy{"Panel_1/Button_buy"},
      kTileCell{"Panel_1/Node_cell"}, kTileBadge{"Panel_1/Image_badge"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kLevel, kCoins,    kGolds, kVip,    kJob,      kLuck,
                                               kTime,  kGrid,  kRecharge, kRenew, kBuyAll, kBuyCoins, kHelp};
  static constexpr ChildRef kTileChildren[] = {kTileName, kTileIcon, kTilePrice, kTilePriceIcon,
                                               kTileBuy,  kTileCell, kTileBadge};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kTileLayout, kTileChildren}};
  static constexpr ScreenChildren kChildren{"ShopView", kLayouts};

  static constexpr float kTileWidth = 196, kTileHeight = 250, kTileGap = 8;
  static constexpr int kColumns = 3;
  static constexpr int kCountdownTag = 26000;
  static constexpr int kRenewColor = 9;
  static constexpr int kHelpPage = 8;

  explicit ShopView(ClientContext& ctx);
  ~ShopView() override;

  // Shows the page with the role's values.
  void onEnter() override;
  // Hides it, which stops the countdown.
  void onExit() override;
  // The luck rate, the slots, the role's values and a new countdown from `model`.
  void setInfo(const ShopRecord& model);
  void setRoleValues();

  struct Tile {
    engine::NodePtr node;
    std::shared_ptr<engine::Label> name, price;
    std::shared_ptr<engine::ImageView> priceIcon, badge;
    std::shared_ptr<engine::Button> buy;
    std::unique_ptr<GoodsItem> cell;
    ShopSlot slot;
  };
  const std::vector<std::unique_ptr<Tile>>& tiles() const { return tiles_; }
  engine::Label& countdown() const { return *time_; }
  engine::ScrollView& grid() const { return *grid_; }

 private:
  Tile& tileAt(std::size_t index);
  void setTile(Tile& tile, const ShopSlot& slot);
  void openItem(const ShopSlot& slot);
  void showDownTime(int seconds);
  void tick();
  void askRenew();
  void askBuyAll();

  std::shared_ptr<engine::ScrollView> grid_;
  std::shared_ptr<engine::Label> time_;
  std::vector<std::unique_ptr<Tile>> tiles_;
  int count_ = 0;
  // When the countdown last asked the shop, so that answers with no time left ask once a second at most.
  double lastAsk_ = -1;
};

// Coins as the shop shows them: from 100000000 on, the ten-thousands followed by `tenThousand`.
std::string shopCoins(long long coins, std::string_view tenThousand);

}  // namespace client
