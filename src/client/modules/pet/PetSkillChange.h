#pragma once
// The list of skill books a pet can learn (asked anew at every opening); each
// row asks before the pet learns, as learning may make it forget a skill.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/pet/PetVo.h"

namespace client {

class SkillItem;

class PetSkillChange : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petSkillChange.layout";
  static constexpr ChildRef kTitle{"Panel_1/titleLbl"}, kClose{"Panel_1/closeBtn"},
      kCancel{"Panel_1/cancelBtn"}, kList{"Panel_1/scrollView"}, kEmpty{"Panel_1/emptyLbl"};
  static constexpr ChildRef kViewChildren[] = {kTitle, kClose, kCancel, kList, kEmpty};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PetSkillChange", kLayouts};

  static constexpr float kRowPitch = 158;
  static constexpr float kListWidth = 600;
  static constexpr float kListMinHeight = 700;

  explicit PetSkillChange(ClientContext& ctx);
  ~PetSkillChange() override;

  // Shows the list and asks the books again.
  void onEnter() override;
  void setInfo(const PetVo& pet) { pet_ = pet; }
  // Asks before the pet learns book `index` (from 0).
  void learn(std::size_t index);

  std::size_t rowsShown() const;
  SkillItem& row(std::size_t index) const { return *rows_[index]; }

 private:
  void updateList();
  std::optional<PetVo> pet_;
  std::vector<std::unique_ptr<SkillItem>> rows_;
  EventBindings bindings_;
};

}  // namespace client
