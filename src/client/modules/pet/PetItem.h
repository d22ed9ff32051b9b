#pragma once
// The pet cell: the pet's picture, its ten star marks and the selection frame
// (the pet screen's fight slots, the fighting-pet choice, the education
// screen). The same layout serves a pet's skill icon.

#include <functional>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/modules/pet/PetVo.h"

namespace client {

class PetItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petItem.layout";
  static constexpr ChildRef kTouch{"Image_1"}, kImage{"Image_2"}, kFrame{"Image_4"}, kName{"name"};
  static constexpr ChildRef kStar1{"start_1"}, kStar2{"start_2"}, kStar3{"start_3"}, kStar4{"start_4"},
      kStar5{"start_5"}, kStar6{"start_6"}, kStar7{"start_7"}, kStar8{"start_8"}, kStar9{"start_9"},
      kStar10{"start_10"};
  static constexpr ChildRef kCellChildren[] = {kTouch, kImage, kFrame, kName,  kStar1, kStar2, kStar3,
                                               kStar4, kStar5, kStar6, kStar7, kStar8, kStar9, kStar10};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kCellChildren}};
  static constexpr ScreenChildren kChildren{"PetItem", kLayouts};
  static constexpr int kStars = 10;

  explicit PetItem(ClientContext& ctx);

  // fn(selected) on a tap.
  void setClickFun(std::function<void(bool)> fn) { click_ = std::move(fn); }
  void setSelect(bool selected);
  bool isSelected() const { return selectSign; }
  void setPetInfo(const std::optional<PetVo>& pet);
  // -1 the empty slot, 0 the locked slot, else the icon of that code.
  void setPetImg(int code);
  const std::optional<PetVo>& getPetInfo() const { return info; }
  int getPetImg() const { return typeId; }
  int starsShown() const;

 private:
  std::optional<PetVo> info;
  std::function<void(bool)> click_;
  bool selectSign = false;
  int typeId = -1;
};

}  // namespace client
