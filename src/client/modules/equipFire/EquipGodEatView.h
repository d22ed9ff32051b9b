#pragma once
// The god-equipment eating screen: up to six other god items are fed into the
// target to raise its god experience and level. Every choice of foods asks the
// server for a preview, which the screen shows in place of the target until
// the eat; the eat itself is confirmed first. Made on first use and reused;
// not on the open-view record.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsItem.h"

namespace engine {
class Button;
class Label;
class LoadingBar;
}  // namespace engine

namespace client {

class EquipFireSelectView;

class EquipGodEatView : public ScreenBase {
 public:
  static constexpr int kFoods = 6;
  static constexpr int kCoinsPerExp = 20000;
  static constexpr const char* kLayout = "equipFire/equipGodEat.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kGodLevel{"Text_3"};
  static constexpr ChildRef kExp{"Text_4"};
  static constexpr ChildRef kGod1{"Text_5"};
  static constexpr ChildRef kGod2{"Text_6"};
  static constexpr ChildRef kCoins{"Text_7"};
  static constexpr ChildRef kBar{166};
  static constexpr ChildRef kButtons[] = {"Button_1", "Button_2", "Button_3", "Button_4"};
  static constexpr ChildRef kViewChildren[] = {kPanel,      kGodLevel,   kExp,       kGod1,
                                               kGod2,       kCoins,      kBar,       kButtons[0],
                                               kButtons[1], kButtons[2], kButtons[3]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipGodEatView", kLayouts};

  explicit EquipGodEatView(ClientContext& ctx);
  ~EquipGodEatView() override;
  // Shows the screen with the opening fade and chooses the foods anew.
  void onEnter() override;
  // Shows `item` as the target; with `preview` only the display changes (the target stays).
  void setInfo(const GoodsPtr& item, bool preview = false);
  // The foods in cell order; asks the preview unless the list is empty. `afterEat` opens the picker unticked.
  void setEquipByInfoList(const std::vector<GoodsPtr>& foods, bool afterEat);
  // Button 3 and every opening: the first six of the bag's other god items by level.
  void chooseAutomatically();
  // A tap on a food cell: the picker over the current foods.
  void openPicker();
  // Button 4: asks, then eats the foods in the cells.
  void eat();
  void onEaten(const GoodsPtr& item);

  const GoodsPtr& target() const { return info; }
  const std::vector<GoodsPtr>& foods() const { return equip_info_list; }
  GoodsItem& foodCell(int i) const { return *foods_.at(static_cast<std::size_t>(i - 1)); }
  GoodsItem& targetCell() const { return *target_; }
  engine::Label& text(const ChildRef& ref) const;
  engine::LoadingBar& bar() const { return *bar_; }
  EquipFireSelectView* picker() const { return selectView.get(); }
  int needExperience() const { return needExp; }

 private:
  EventBindings bindings_;
  std::unique_ptr<GoodsItem> target_;
  std::array<std::unique_ptr<GoodsItem>, kFoods> foods_;
  std::shared_ptr<engine::LoadingBar> bar_;
  GoodsPtr info;
  int needExp = 0;
  std::vector<GoodsPtr> equip_info_list;
  std::array<std::optional<GoodsKey>, kFoods> equip_fire_list;
  bool isFire = false;
  std::unique_ptr<EquipFireSelectView> selectView;
};

}  // namespace client
