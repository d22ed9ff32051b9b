#pragma once
// The change-skills window: the role's ten skills at their learned levels as
// tick rows, at most as many ticked as the role has open slots; saving sends
// the ticked skills as the set's new list.

#include <map>
#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"

namespace client {

class SkillItem;

class ChangeSkill : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/changeSkill.layout";
  static constexpr ChildRef kBackdrop{28}, kWindow{29}, kList{"#29/#32"}, kCancel{"#29/#33"},
      kSave{"#29/#34"}, kTitle{"#29/#30"}, kCondition{"#29/#31"};
  static constexpr ChildRef kViewChildren[] = {kBackdrop, kWindow, kList, kCancel, kSave, kTitle, kCondition};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"ChangeSkill", kLayouts};

  static constexpr float kRowPitch = 158;
  static constexpr float kListWidth = 590;

  explicit ChangeSkill(ClientContext& ctx);
  ~ChangeSkill() override;

  void onEnter(int set);
  void onEnter() override { onEnter(type_); }
  void onExit() override;
  void save();

  int type() const { return type_; }
  int skillNum() const { return skill_num; }
  int openNum() const { return open_num; }
  // The ticked skill ids: the set's own order first, then in the order ticked.
  const std::vector<int>& ticked() const { return skill_list; }
  // The rows in kind order.
  const std::vector<std::unique_ptr<SkillItem>>& rows() const { return rows_; }

 private:
  void createItem();
  void initInfo();
  void onTick(int skillId, bool ticked);
  void resetLocks();

  int type_ = 1;
  int skill_num = 0;
  int open_num = 0;
  std::vector<int> skill_list;
  std::vector<std::unique_ptr<SkillItem>> rows_;
};

}  // namespace client
