#pragma once
// The aptitude screen: every pet in a row of cells (fighting pets first), the
// selected pet's four potentials as shares of their ceilings, the piece cost of
// an upgrade and the pieces owned; the upgrade itself is the server's to judge.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/pet/PetVo.h"

namespace engine {
class Label;
class LoadingBar;
}  // namespace engine

namespace client {

class GoodsItem;
class PetItem;

class PetUpgradeView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petUpgrade.layout";
  static constexpr ChildRef kList{"Panel_1/ScrollView_1"}, kClose{"Panel_1/Button_1"},
      kUpgrade{"Panel_1/Button_2"}, kCost{"Panel_1/Text_2"}, kPieceIcon{"Panel_1/pieceIcon"},
      kAbility1{"Panel_1/Ability_1"}, kAbility2{"Panel_1/Ability_2"}, kAbility3{"Panel_1/Ability_3"},
      kAbility4{"Panel_1/Ability_4"}, kNum1{"Panel_1/Num_1"}, kNum2{"Panel_1/Num_2"}, kNum3{"Panel_1/Num_3"},
      kNum4{"Panel_1/Num_4"}, kBar1{"Panel_1/LoadingBar_1"}, kBar2{"Panel_1/LoadingBar_2"},
      kBar3{"Panel_1/LoadingBar_3"}, kBar4{"Panel_1/LoadingBar_4"};
  static constexpr ChildRef kViewChildren[] = {kList,     kClose,    kUpgrade,  kCost, kPieceIcon, kAbility1,
                                               kAbility2, kAbility3, kAbility4, kNum1, kNum2,      kNum3,
                                               kNum4,     kBar1,     kBar2,     kBar3, kBar4};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PetUpgradeView", kLayouts};

  static constexpr float kCellPitch = 138;
  static constexpr float kFirstCellX = 78;
  static constexpr float kCellY = 60;
  static constexpr float kListHeight = 120;
  static constexpr float kListMinWidth = 570;
  static constexpr int kPieceIconId = 10002;
  static constexpr int kPiecesPerColor = 5;

  explicit PetUpgradeView(ClientContext& ctx);
  ~PetUpgradeView() override;

  void onEnter() override;
  // Fills the row of cells and selects cell `slot` (the pet screen's fight slot).
  void initItems(int slot);
  void petChangeHandler(int index);
  void setPetInfo(const PetVo& pet);
  // Sends the upgrade of the selected pet.
  void upgrade();

  const std::optional<PetVo>& info() const { return info_; }
  int select() const { return select_; }
  std::size_t cellCount() const { return item_list.size(); }
  std::string costText() const;
  std::string percentText(int potential) const;

 private:
  std::vector<PetVo>& pets() const;
  std::vector<std::unique_ptr<PetItem>> item_list;
  int select_ = 1;
  std::optional<PetVo> info_;
  std::vector<PetSpecialProp> prop_;
  std::unique_ptr<GoodsItem> pieceIcon_;
  EventBindings bindings_;
};

}  // namespace client
