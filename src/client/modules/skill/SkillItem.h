#pragma once
// The row of one skill: equipped slots of the skill screen (mode 1, with the
// move-up button), tick rows of the change-skills window (mode 2), the pet's
// skill slots and the skill books a pet can learn (mode 3). Also the empty-slot row of a set.

#include <functional>
#include <memory>
#include <string>

#include "client/base/ScreenBase.h"

namespace engine {
class Button;
class CheckBox;
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace client {

class SkillItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/skillItem.layout";
  static constexpr ChildRef kPanel{36}, kIcon{"#36/#37"}, kName{"#36/#39"}, kCost{"#36/#41"},
      kDesc{"#36/#42"}, kUp{"#36/#38"}, kFirst{"#36/#162"}, kLock{"#36/#165"}, kTick{"#36/#164"},
      kNumber{"#36/number"}, kLearn{"#36/learnBtn"};
  static constexpr ChildRef kRowChildren[] = {kPanel, kIcon, kName, kCost,   kDesc, kUp,
                                              kFirst, kLock, kTick, kNumber, kLearn};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"SkillItem", kLayouts};

  static constexpr int kSlotMode = 1;
  static constexpr int kTickMode = 2;
  // A skill book a pet can learn: only the learn button.
  static constexpr int kBookMode = 3;
  static constexpr const char* kUpBadge = "SKILL_UP_BTN";

  SkillItem(ClientContext& ctx, int index, int mode, int skillId);

  void showBtn();
  // fn(skill id, index) on a release of the up button.
  void setCallBack(std::function<void(int, int)> fn) { callback_ = std::move(fn); }
  // fn(skill id, ticked) on a change of the tick box.
  void setSelectCallBack(std::function<void(int, bool)> fn) { selectCallback_ = std::move(fn); }
  // fn() on a release of the learn button (book rows).
  void setLearnCallBack(std::function<void()> fn) { learnCallback_ = std::move(fn); }
  void setInfo(int skillId);
  void setSelected(bool selected);
  void setLock(bool lock);
  // Form 1 always shows the mana cost; without it a skill above the role's level shows its opening level.
  void setString(int form = 0);

  int skillId() const { return skill_id; }
  int index() const { return index_; }
  bool isSelected() const { return is_select; }
  bool isLimited() const { return limit; }
  engine::CheckBox& tickBox() const { return *tick_; }
  engine::Button& upButton() const { return *up_; }
  engine::Button& learnButton() const { return *learn_; }

 private:
  void setIcon();
  int index_;
  int mode_;
  int skill_id;
  bool is_select = false;
  bool limit = false;
  std::function<void(int, int)> callback_;
  std::function<void(int, bool)> selectCallback_;
  std::function<void()> learnCallback_;
  std::shared_ptr<engine::Button> up_;
  std::shared_ptr<engine::Button> learn_;
  std::shared_ptr<engine::CheckBox> tick_;
};

}  // namespace client
