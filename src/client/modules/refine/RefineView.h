#pragma once
// The refining screen: one piece of equipment with its current and next refine level, their main-property
// bonuses and the next refine's costs, or the top state once no level follows. Made on the first opening
// and kept.

#include <memory>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/refine/RefineRecords.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace client {

class RefineView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "refine/refineView.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kEquipPlace{"img_equip"}, kItemPlace{"img_consume_item"},
      kFront{"txt_front"}, kNext{"txt_next"}, kFrontStar{"star_front"}, kNextStar{"star_next"},
      kFrontStarLevel{"star_front/star_level"}, kNextStarLevel{"star_next/star_level"},
      kFrontProp{"txt_front_prop"}, kNextProp{"txt_next_prop"}, kItemNum{"txt_consume_item_num"},
      kCoinNum{"txt_consume_coin_num"}, kRefine{"btn_refine"}, kClose{"Button_4"}, kMax{"txt_refine_max"};
  static constexpr ChildRef kViewChildren[] = {
      kPanel,         kEquipPlace, kItemPlace, kFront,   kNext,    kFrontStar, kNextStar, kFrontStarLevel,
      kNextStarLevel, kFrontProp,  kNextProp,  kItemNum, kCoinNum, kRefine,    kClose,    kMax};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"RefineView", kLayouts};

  // Builds the screen and opens it on `item`.
  RefineView(ClientContext& ctx, const GoodsPtr& item);
  ~RefineView() override;

  void onEnter(const GoodsPtr& item);
  using ScreenBase::onEnter;
  // Shows `item`: the top state from the refine table, or the next refine asked of the server.
  void setInfo(const GoodsPtr& item);
  void setRefineData(const RefineInfoRecord& info);

  engine::Label& text(const ChildRef& ref) const;
  engine::Button& refineButton() const;
  GoodsItem& materialCell() const { return *item_; }
  const GoodsPtr& item() const { return info_; }

 private:
  void showNext(bool shown);
  void setLevels(int front, int frontAddition);

  EventBindings bindings_;
  std::unique_ptr<GoodsItem> equip_;
  std::unique_ptr<GoodsItem> item_;
  GoodsPtr info_;
};

}  // namespace client
