#pragma once
// The pet skill screen: four slots from the top, the learned skills in slot
// order (each but the first with its move-up button), then the open empty
// slots that lead to the book list and the slots still locked by aptitude.

#include <array>
#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/pet/PetVo.h"

namespace client {

class PetSkillChange;
class SkillItem;
class SkillNoneItem;

class PetSkillView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petSkill.layout";
  static constexpr ChildRef kClose{"Panel_1/closeBtn"}, kLearn{"Panel_1/learnBtn"}, kSlots{"Panel_1/slots"};
  static constexpr ChildRef kViewChildren[] = {kClose, kLearn, kSlots};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PetSkillView", kLayouts};

  static constexpr int kSlotCount = 4;
  static constexpr float kSlotPitch = 158;
  static constexpr const char* kLearnBadge = "pet_learn_skill_50";

  explicit PetSkillView(ClientContext& ctx);
  ~PetSkillView() override;

  void onEnter() override;
  void setInfo(const PetVo& pet);
  // Moves the skill of `slot` one slot up (a new order for the server).
  void moveUp(int slot);
  void openLearn();

  SkillItem* slotItem(int slot) const { return items_[static_cast<std::size_t>(slot - 1)].get(); }
  SkillNoneItem* slotNone(int slot) const { return nones_[static_cast<std::size_t>(slot - 1)].get(); }
  PetSkillChange* changeView() const { return change_.get(); }

 private:
  void showSkill(int slot, int skillId);
  void showEmpty(int slot, bool open);
  std::optional<PetVo> pet_;
  std::array<std::unique_ptr<SkillItem>, kSlotCount> items_;
  std::array<std::unique_ptr<SkillNoneItem>, kSlotCount> nones_;
  std::unique_ptr<PetSkillChange> change_;
  EventBindings bindings_;
};

}  // namespace client
