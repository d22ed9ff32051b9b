#pragma once
// The popup that describes one item and offers what can be done with it, in
// five modes: 1 use an owned item from the bag, 2 buy a shop entry, 3 only
// look, 4 feed an owned item to the magic treasure, 5 feed it to a pet.

#include <memory>
#include <optional>
#include <string>

#include "client/base/ScreenBase.h"
#include "client/modules/bag/EquipPet.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/utils/RichLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {

// A shop row as the shop hands it to the popup.
struct ShopEntry {
  int index = 0;
  int price = 0;
  int price_type = 1;  // 1 gold coins, any other value diamonds
  int percent = 100;   // the price in percent of the full price
};

class GoodsUse : public ScreenBase {
 public:
  static constexpr const char* kLayout = "bag/goodsUse.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kText1{"Text_1"}, kText2{"Text_2"}, kText3{"Text_3"},
      kText4{"Text_4"}, kText5{"Text_5"}, kIcon{"Sprite_4"}, kB1{"Button_1"}, kB2{"Button_2"},
      kB3{"Button_3"}, kB4{"Button_4"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kText1, kText2, kText3, kText4, kText5,
                                               kIcon,  kB1,    kB2,    kB3,    kB4};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GoodsUse", kLayouts};

  enum Mode { kUse = 1, kBuy = 2, kLook = 3, kFeedJewel = 4, kFeedPet = 5 };
  static constexpr int kBulkMost = 10;

  explicit GoodsUse(ClientContext& ctx);

  void onEnter() override;
  // An owned item in mode 1, 4 or 5 (the pet for mode 5).
  void setGoodsInfo(const GoodsPtr& item, int mode, std::optional<EquipPet> pet = std::nullopt);
  // A catalogue record in mode 2 or 3.
  void setGoodsInfo(const BaseGoods& item, int mode);
  void setShopItemInfo(const ShopEntry& entry);
  // The discount badge of `number` (0 hides it).
  void setPerType(int number);
  void buttonHandler(int button);

  engine::Button& button(int n) const;
  std::string description() const;
  std::string giftText() const { return rich_->labelString(); }
  std::string title() const { return child<engine::Label>(kText3)->text(); }
  std::string equipLine(int n) const;
  bool badgeShown() const { return badge_ && badge_->isVisible(); }
  std::string badgeImage() const { return badge_ ? badge_->texture() : ""; }
  std::string priceIcon() const;
  int mode() const { return type_; }

 private:
  void fill(const config::Goods& row, int num);
  void showDescription(const config::Goods& row);
  void showText(const config::Goods& row, bool shown);
  void hidePriceRow();
  void offerCount(int num);
  void use(int count);
  void feed(int count);
  int ownedCount() const;
  GoodsKey ownedKey() const;

  int type_ = kUse;
  GoodsPtr owned_;
  std::optional<BaseGoods> base_;
  std::optional<EquipPet> otherVo;
  int useType = 0;
  ShopEntry shopInfo;
  std::unique_ptr<GoodsItem> cell_;
  std::shared_ptr<RichLabel> rich_;
  std::shared_ptr<engine::Label> lines_[3];
  std::shared_ptr<engine::ImageView> badge_;
};

}  // namespace client
