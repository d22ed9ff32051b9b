#pragma once
// A pet's skill icon on the pet cell's layout.

#include <functional>

#include "client/base/ScreenBase.h"
#include "client/modules/pet/PetItem.h"

namespace client {

// A pet's skill icon: -1 locked, 0 open and empty (taps act only then), or a skill id.
class PetSkillIcon : public ScreenBase {
 public:
  static constexpr const char* kLayout = PetItem::kLayout;
  static constexpr LayoutChildren kLayouts[] = {{kLayout, PetItem::kCellChildren}};
  static constexpr ScreenChildren kChildren{"PetSkillIcon", kLayouts};

  explicit PetSkillIcon(ClientContext& ctx);
  void setPetImg(int value);
  void setClickFun(std::function<void()> fn) { click_ = std::move(fn); }
  int getPetImg() const { return value_; }

 private:
  std::function<void()> click_;
  int value_ = -1;
};

}  // namespace client
