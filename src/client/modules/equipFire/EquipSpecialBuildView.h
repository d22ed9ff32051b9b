#pragma once
// The god-equipment build page: the god equipment of the role's level step on two tabs (single and double
// attribute), one row per entry with its build button; the prestige and smelting-value lines. Made on the
// first opening and kept; not on the open-view list.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/equipFire/EquipFireUtils.h"
#include "client/modules/equipFire/EquipSpecialBuildItem.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class CustomTabbar;

class EquipSpecialBuildView : public ScreenBase {
 public:
  static constexpr int kHelpPage = 14;
  static constexpr float kRowPitch = 150;
  static constexpr float kListWidth = 606;
  static constexpr float kListMinHeight = 608;
  static constexpr const char* kLayout = "equipFire/specialBuild.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kList{"Panel_1/ScrollView_1"};
  static constexpr ChildRef kFireValue{94};
  static constexpr ChildRef kPrestige{"Panel_1/Text_1"};
  static constexpr ChildRef kCaption{"Panel_1/Text_2"};
  static constexpr ChildRef kButtons[] = {"Panel_1/Button_1", "Panel_1/Button_2", "Panel_1/Button_3"};
  static constexpr ChildRef kViewChildren[] = {kPanel,   kList,       kFireValue,  kPrestige,
                                               kCaption, kButtons[0], kButtons[1], kButtons[2]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EquipSpecialBuildView", kLayouts};

  explicit EquipSpecialBuildView(ClientContext& ctx);
  ~EquipSpecialBuildView() override;

  // Opening fade, shown, redrawn.
  void onEnter() override;
  // Rewrites the prestige and smelting-value lines and rebuilds the rows of the selected tab.
  void refresh();
  // Tab 1 single, 2 double; the tab already selected does nothing.
  void selectTab(int index);

  int selectIndex() const { return selectIndex_; }
  // The rows that show an entry, in order.
  std::vector<EquipSpecialBuildItem*> shownRows() const;
  engine::Label& prestigeText() const { return *prestige_; }
  engine::Label& fireValueText() const { return *fireValue_; }
  CustomTabbar& tabs() const { return *tabbar_; }

 private:
  void rebuildRows();

  std::shared_ptr<engine::ScrollView> list_;
  std::shared_ptr<engine::Label> prestige_;
  std::shared_ptr<engine::Label> fireValue_;
  std::shared_ptr<CustomTabbar> tabbar_;
  int selectIndex_ = 1;
  GodEquipLists equip_item_list;
  std::vector<std::unique_ptr<EquipSpecialBuildItem>> item_list;
};

}  // namespace client
