#pragma once
// The star-up screen: the pet's stars, the experience of the current star, the
// natural values now and after the next star, the power now and after, and one
// row per star-up item (65001, 65002, 65003) with the count owned; a row feeds
// one item, the last button every owned star-up item.

#include <array>
#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/magicJewel/MagicJewelItem.h"
#include "client/modules/pet/PetVo.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace client {

class GoodsItem;
class RichLabel;

class PetUpStartView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petUpStartView.layout";
  // The rows share the magic treasure's feed row.
  static constexpr const char* kRowLayout = MagicJewelItem::kLayout;
  static constexpr ChildRef kPanel{"Panel_1"}, kImage{"Panel_1/Image_1"}, kExp{296}, kBar{219}, kEmpty{78},
      kList{299}, kButton1{"Panel_1/Button_1"}, kButton2{"Panel_1/Button_2"}, kButton3{"Panel_1/Button_3"},
      kButton4{"Panel_1/Button_4"}, kStars{"Panel_1/Image_1/stars"}, kLines{"Panel_1/Image_1/lines"};
  static constexpr ChildRef kRowText{256}, kRowFeed{255}, kRowCell{"cell"};
  static constexpr ChildRef kViewChildren[] = {kPanel,   kImage,   kExp,     kBar,     kEmpty, kList,
                                               kButton1, kButton2, kButton3, kButton4, kStars, kLines};
  static constexpr ChildRef kRowChildren[] = {kRowText, kRowFeed, kRowCell};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kRowLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"PetUpStartView", kLayouts};

  static constexpr std::array<int, 3> ids{65001, 65002, 65003};
  static constexpr std::array<int, 3> num_arr{10, 50, 200};

  explicit PetUpStartView(ClientContext& ctx);
  ~PetUpStartView() override;

  void setPetInfo(const PetVo& pet) { petInfo = pet; }
  void onEnter() override;
  void setInfo(const PetStarRecord& record);
  void feedAll();

  // The bar's fill, 0-100 (0 when the star needs no experience).
  static int barPercent(int exp, int maxExp);
  float barShown() const;
  int brightStars() const;
  std::string expText() const;
  std::string lineText(int index) const;

 private:
  struct Row {
    engine::NodePtr node;
    std::unique_ptr<GoodsItem> cell;
    GoodsPtr owned;  // the first bag stack of the type, or nullptr
    int typeId = 0;
  };
  void fillRows();
  void feedRow(const Row& row);
  void noStones();

  std::optional<PetVo> petInfo;
  std::optional<PetStarRecord> info;
  std::array<Row, 3> rows_;
  std::array<std::shared_ptr<RichLabel>, 11> text_list;
  std::array<std::shared_ptr<engine::Sprite>, 10> stars_;
  EventBindings bindings_;
};

}  // namespace client
