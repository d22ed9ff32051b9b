#pragma once
// The smelting screen: six slots filled by themselves with the lowest-quality ordinary bag equipment, or
// by the player through the equipment picker; a smelt button with its warnings and its one-second guard;
// the entries to the normal and the god-equipment build pages and to the help page. Made by the smelting
// controller on its first opening and kept for the run.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/bag/BagRecords.h"
#include "client/modules/bag/GoodsItem.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace client {

class EquipFireSelectView;
class EquipNormalBuildView;
struct BuildInfoVo;

class EquipFireView : public ScreenBase {
 public:
  static constexpr std::size_t kSlots = 6;
  static constexpr int kHelpPage = 3;
  // An entry of this quality or above asks before it is smelted (orange and up).
  static constexpr int kWarnQuality = 4;
  static constexpr double kPressGuard = 1.0;
  static constexpr const char* kLayout = "equipFire/equipFire.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kFireValue{"Text_2"};
  static constexpr ChildRef kButtons[] = {"Button_1", "Button_2", "Button_3",
                                          "Button_4", "Button_5", "Button_6"};
  static constexpr ChildRef kViewChildren[] = {kPanel,      kFireValue,  kButtons[0], kButtons[1],
                                               kButtons[2], kButtons[3], kButtons[4], kButtons[5]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipFireView", kLayouts};

  // One filled slot: the item's key and its quality (the quality serves the orange warning only).
  struct FireEntry {
    GoodsKey key;
    int color = 0;
  };

  explicit EquipFireView(ClientContext& ctx);
  ~EquipFireView() override;

  // Opening fade, shown, then the automatic selection.
  void onEnter() override;
  // Allows smelting again and fills the slots with the six lowest-quality candidates.
  void autoSelect();
  // Rewrites the smelting-value line from the controller.
  void refresh();
  // Child panel `index` (1 the normal build page) gets `data` when it exists.
  void refreshChildPanel(int index, const BuildInfoVo& data);
  // Fills the slots in order from `list`; the rest are emptied. The picker's confirm action as well.
  void setEquipByInfoList(const std::vector<GoodsPtr>& list);
  // A tap on a slot: the picker over the current slots.
  void openPicker();
  // Button 5: checks the guard and the warnings, then smelts what the slots hold.
  void smelt();
  // Button 2: the normal build page.
  void openNormalBuild();

  const std::vector<GoodsPtr>& slotItems() const { return equip_info_list; }
  GoodsItem& slot(int i) const { return *cells_.at(static_cast<std::size_t>(i - 1)); }
  engine::Label& fireValueText() const { return *fireValue_; }
  // Button 1 to 6.
  engine::Button& button(int index) const;
  EquipFireSelectView* picker() const { return selectView.get(); }
  EquipNormalBuildView* normalBuildView() const { return normalBuildView_.get(); }
  bool newSign() const { return isNewSign; }

 private:
  std::vector<FireEntry> entries() const;
  void send(const std::vector<FireEntry>& chosen);
  void setFireValueLine(int value);

  std::shared_ptr<engine::Label> fireValue_;
  std::array<std::unique_ptr<GoodsItem>, kSlots> cells_;
  std::vector<GoodsPtr> equip_info_list;
  std::array<std::optional<FireEntry>, kSlots> equip_fire_list;
  bool isFire = true;
  std::optional<double> time;
  bool isNewSign = false;
  bool selectBack = false;
  std::unique_ptr<EquipNormalBuildView> normalBuildView_;
  std::unique_ptr<EquipFireSelectView> selectView;
};

}  // namespace client
