#pragma once
// The god-equipment inheriting screen: the god state of the source item
// passes onto an ordinary item of the same slot, chosen with the picker and
// confirmed first. Made on first use and reused; not on the open-view record.

#include <memory>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"

namespace engine {
class Label;
}  // namespace engine

namespace client {

class EquipFireSelectView;

class EquipGodPassView : public ScreenBase {
 public:
  static constexpr int kCoinsPerExp = 10000;
  static constexpr const char* kLayout = "equipFire/equipGodPass.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kGod1{"Text_2"};
  static constexpr ChildRef kCoins{"Text_3"};
  static constexpr ChildRef kGod2{"Text_4"};
  static constexpr ChildRef kButtons[] = {"Button_1", "Button_2", "Button_3"};
  static constexpr ChildRef kViewChildren[] = {kPanel,      kGod1,       kCoins,     kGod2,
                                               kButtons[0], kButtons[1], kButtons[2]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipGodPassView", kLayouts};

  explicit EquipGodPassView(ClientContext& ctx);
  ~EquipGodPassView() override;
  // Shows the screen with the opening fade; the target cell works again.
  void onEnter() override;
  // Shows `item` as the source and clears the target.
  void setInfo(const GoodsPtr& item);
  // A tap on the target cell: the picker of the items the source may pass to.
  void openPicker();
  void onPicked(const std::vector<GoodsPtr>& ticked);
  // Button 3: asks, then inherits onto the chosen target.
  void inherit();
  void onPassed(const GoodsPtr& god, const GoodsPtr& target);

  const GoodsPtr& source() const { return info; }
  const GoodsPtr& target() const { return selectInfo; }
  GoodsItem& sourceCell() const { return *source_; }
  GoodsItem& targetCell() const { return *target_; }
  engine::Label& text(const ChildRef& ref) const;
  EquipFireSelectView* picker() const { return selectView.get(); }

 private:
  EventBindings bindings_;
  void clearTarget();

  std::unique_ptr<GoodsItem> source_, target_;
  GoodsPtr info;
  GoodsPtr selectInfo;
  std::vector<GoodsPtr> equip_info_list;
  bool isFire = false;
  std::unique_ptr<EquipFireSelectView> selectView;
};

}  // namespace client
