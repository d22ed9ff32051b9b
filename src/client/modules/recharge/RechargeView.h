#pragma once
// The top-up window: the VIP header with its button to the privileges, a grid
// of offer tiles (three a row, one per offer below the free-amount id), the
// free-amount button where the build offers it and a footer line. Not one of
// the module manager's open views.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/recharge/RechargeRecords.h"

namespace engine {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class GoodsItem;
class VipHeader;

class RechargeView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "recharge/recharge.layout";
  static constexpr const char* kTileLayout = "arena/shopItem.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kClose{"Panel_1/Button_close"}, kVip{"Panel_1/Button_vip"},
      kBar{"Panel_1/LoadingBar_vip"}, kVipText{"Panel_1/Node_vipText"}, kVipIcon{"Panel_1/Image_vip"},
      kVipNext{"Panel_1/Image_vipNext"}, kGrid{"Panel_1/ScrollView_offers"}, kCustom{"Panel_1/Button_custom"},
      kFooter{"Panel_1/Text_footer"};
  static constexpr ChildRef kTileName{"Panel_1/Text_name"}, kTileIcon{"Panel_1/Image_icon"},
      kTilePrice{"Panel_1/Text_price"}, kTilePriceIcon{"Panel_1/Image_price"}, kTileBuy{"Panel_1/Button_buy"},
      kTileCell{"Panel_1/Node_cell"}, kTileBadge{"Panel_1/Image_badge"};
  static constexpr ChildRef kViewChildren[] = {kPanel,   kClose,   kVip,  kBar,    kVipText,
                                               kVipIcon, kVipNext, kGrid, kCustom, kFooter};
  static constexpr ChildRef kTileChildren[] = {kTileName, kTileIcon, kTilePrice, kTilePriceIcon,
                                               kTileBuy,  kTileCell, kTileBadge};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kTileLayout, kTileChildren}};
  static constexpr ScreenChildren kChildren{"RechargeView", kLayouts};

  static constexpr float kTileWidth = 196, kTileHeight = 250, kTileGap = 8;
  static constexpr int kColumns = 3;

  explicit RechargeView(ClientContext& ctx);
  ~RechargeView() override;

  // Asks the offers, shows the window and redraws the VIP header.
  void onEnter() override;
  void setVipLevel();
  // One tile per offer below the free-amount id, at the offer's place in the list.
  void initItem(std::vector<ChargeOffer>& offers);

  // A tile of the grid.
  struct Tile {
    engine::NodePtr node;
    std::shared_ptr<engine::Label> name, price;
    std::shared_ptr<engine::ImageView> icon, badge;
    std::shared_ptr<engine::Button> buy;
    std::unique_ptr<GoodsItem> cell;
    ChargeOffer offer;
  };
  const std::vector<std::unique_ptr<Tile>>& tiles() const { return tiles_; }
  const VipHeader& header() const { return *header_; }
  engine::Button& customButton() const { return *custom_; }

 private:
  Tile& tileAt(std::size_t index);
  void setInfo(Tile& tile, ChargeOffer& offer, std::size_t position);
  void buy(const ChargeOffer& offer);
  bool offersFreeAmount() const;

  std::shared_ptr<engine::ScrollView> grid_;
  std::shared_ptr<engine::Button> custom_;
  std::unique_ptr<VipHeader> header_;
  std::vector<std::unique_ptr<Tile>> tiles_;
};

// "recharge/res/<per>.png" for a bonus of 150, 200 or 300; "" for none.
std::string bonusBadge(int per);
// Shows the bonus badge of `per` on `badge` (hidden for none); where its art is missing it reads "150%".
void showBonusBadge(engine::ImageView& badge, int per);

}  // namespace client
