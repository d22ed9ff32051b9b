/*
 * Holds the selection, select_ as slot 1 or 2 and info_ as a copy of that slot's pet, together
 * with the widgets drawn from it. Events and taps both end in petChangeHandler, which updates the
 * selection and calls setPetInfo. The child screens are owned here and stay null until first
 * opened.
 */
#pragma once
// The pet screen (the bottom menu's pet tab): the two fighting pets as cells,
// the selected one's level, name, power, thirteen values, four equipment slots
// and four skill icons, and the buttons to help, the fighting-pet choice,
// skills, education, aptitude, the attribute sheet and star-up.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/pet/PetVo.h"

namespace engine {
class Label;
}  // namespace engine

namespace client {

class GoodsItem;
class PetDetailInfo;
class PetEducateView;
class PetItem;
class PetSelectView;
class PetSkillIcon;
class PetSkillView;
class PetUpStartView;
class PetUpgradeView;

class PetView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petView.layout";
  static constexpr ChildRef kButton1{"Panel_1/Button_1"}, kButton2{"Panel_1/Button_2"},
      kButton3{"Panel_1/Button_3"}, kButton4{"Panel_1/Button_4"}, kButton5{"Panel_1/Button_5"},
      kButton6{"Panel_1/Button_6"}, kButton7{"Panel_1/Button_7"}, kText1{"Panel_1/Text_1"},
      kText3{"Panel_1/Text_3"}, kText4{"Panel_1/Text_4"}, kText5{"Panel_1/Text_5"}, kText6{"Panel_1/Text_6"},
      kText7{"Panel_1/Text_7"}, kJob{63}, kSlot1{"slot_1"}, kSlot2{"slot_2"}, kValues{"values"},
      kEquips{"equips"}, kSkills{"skills"};
  static constexpr ChildRef kViewChildren[] = {
      kButton1, kButton2, kButton3, kButton4, kButton5, kButton6, kButton7, kText1,  kText3, kText4,
      kText5,   kText6,   kText7,   kJob,     kSlot1,   kSlot2,   kValues,  kEquips, kSkills};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PetView", kLayouts};

  // The level from which a tap on an empty second slot no longer shows a message; at 99 it still
  // does.
  static constexpr int kSecondSlotLevel = 100;
  static constexpr int kSkillLevel = 50;
  static constexpr int kStarLevel = 60;
  // The same key is used to test, add and remove the badge, so all three must keep using this
  // constant.
  static constexpr const char* kSkillBadge = "pet_chagnge_skill_50";

  explicit PetView(ClientContext& ctx);
  // Defined in the source file, where the types held by unique_ptr are complete; here they are
  // only declared.
  ~PetView() override;

  void onEnter() override;
  void showFightPet();
  // forced skips the check for an empty slot, so a repaint can select a slot that has no pet.
  void petChangeHandler(int slot, bool forced);
  void setPetInfo(const std::optional<PetVo>& pet);
  void btnHandler(int n);
  // The pet skill screen for the pet shown.
  void openSkillView();

  int select() const { return select_; }
  const std::optional<PetVo>& info() const { return info_; }
  PetItem& slot(int index) const { return index == 1 ? *pet_1 : *pet_2; }
  // The thirteen value texts: the eleven properties, then hit points and mana.
  std::vector<std::string> valueTexts() const;
  // index counts from 1 to 4 and is not checked; the same holds for equipCell.
  PetSkillIcon& skillIcon(int index) const { return *skill_list[static_cast<std::size_t>(index - 1)]; }
  GoodsItem& equipCell(int index) const { return *equip_list[static_cast<std::size_t>(index - 1)]; }
  // This and the accessors below return null until the screen has been opened once; PetView keeps
  // ownership.
  PetSelectView* selectView() const { return selectView_.get(); }
  PetEducateView* educateView() const { return educateView_.get(); }
  PetUpStartView* upStartView() const { return upStartView_.get(); }
  PetUpgradeView* upgradeView() const { return upgradeView_.get(); }
  PetDetailInfo* detailInfo() const { return detailInfo_.get(); }
  PetSkillView* skillView() const { return skillView_.get(); }

 private:
  void buildValues();
  void updateSkills();
  void updateEquips();
  void tapEquip(int index);

  std::unique_ptr<PetItem> pet_1, pet_2;
  // Copies of the fighting pets in fight order, rebuilt by showFightPet, with ids that match no
  // pet left out.
  std::vector<PetVo> pet_show_list;
  int select_ = 1;
  // Empty when the selected slot has no pet; most button actions depend on it.
  std::optional<PetVo> info_;
  // Ordered like PetUtils::SubtypeNum, which tapEquip relies on to find the subtype of an empty
  // cell.
  std::array<std::unique_ptr<GoodsItem>, 4> equip_list;
  std::array<std::unique_ptr<PetSkillIcon>, 4> skill_list;
  std::array<std::shared_ptr<engine::Label>, 13> values_;
  std::unique_ptr<PetSelectView> selectView_;
  std::unique_ptr<PetEducateView> educateView_;
  std::unique_ptr<PetUpStartView> upStartView_;
  std::unique_ptr<PetUpgradeView> upgradeView_;
  std::unique_ptr<PetDetailInfo> detailInfo_;
  std::unique_ptr<PetSkillView> skillView_;
  // Declared last, so it is destroyed before the cells and labels that its handlers use.
  EventBindings bindings_;
};

}  // namespace client
