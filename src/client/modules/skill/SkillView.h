#pragma once
// The skill screen: the two equipped sets (1 fight, 2 arena), four slots each,
// with the move-up buttons, the change-skills window, and from level 80 the
// inscription study window.

#include <array>
#include <memory>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace client {

class ChangeSkill;
class SkillItem;
class SkillNoneItem;
class SkillStudyView;

class SkillView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/skillView.layout";
  static constexpr ChildRef kPages{76}, kPage1{77}, kPage2{78}, kStudy{24}, kArena{25}, kFight{61},
      kChange{26}, kHelp{147}, kJob{118}, kTitle{142}, kTitleText{"titleText"};
  static constexpr ChildRef kViewChildren[] = {kPages,  kPage1, kPage2, kStudy, kArena,    kFight,
                                               kChange, kHelp,  kJob,   kTitle, kTitleText};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"SkillView", kLayouts};

  static constexpr int kSlots = 4;
  static constexpr float kSlotTop = 780;
  static constexpr float kSlotPitch = 158;
  static constexpr const char* kChangeBadge = "SKILL_CHANGE_BTN";
  static constexpr const char* kDrawBadge = "actspecial_btn";

  explicit SkillView(ClientContext& ctx);
  ~SkillView() override;

  void onEnter() override;
  // Rebuilds the slots of `set` from the controller's list.
  void initInfo(int set);
  void changePage(int set);
  void openChange(int set);
  void openStudy();

  int type() const { return type_; }
  int openNum() const { return open_num; }
  SkillItem* slotItem(int set, int slot) const;
  SkillNoneItem* slotNone(int set, int slot) const;
  ChangeSkill* changeView() const { return changeView_.get(); }
  SkillStudyView* studyView() const { return studyView_.get(); }

 private:
  void moveUp(int set, int skillId, int slot);
  std::array<std::array<std::unique_ptr<SkillItem>, kSlots + 1>, 3> items_;
  std::array<std::array<std::unique_ptr<SkillNoneItem>, kSlots + 1>, 3> nones_;
  int type_ = 1;
  int open_num = 0;
  std::unique_ptr<ChangeSkill> changeView_;
  std::unique_ptr<SkillStudyView> studyView_;
  EventBindings bindings_;
};

}  // namespace client
