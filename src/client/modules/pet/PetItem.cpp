/*
 * Draws one pet cell in its empty, locked or filled state. setPetInfo stores the pet and sets its
 * picture, name, stars and frame, using setPetImg for the picture; setPetImg can also be called
 * alone to show a slot state. The selection flag is kept apart from the pet, so it outlasts a
 * change of pet.
 */
#include "client/modules/pet/PetItem.h"

#include <string>

#include "client/config/Config.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {
const ChildRef* const kStarRefs[] = {&PetItem::kStar1, &PetItem::kStar2, &PetItem::kStar3, &PetItem::kStar4,
                                     &PetItem::kStar5, &PetItem::kStar6, &PetItem::kStar7, &PetItem::kStar8,
                                     &PetItem::kStar9, &PetItem::kStar10};

void glyph(engine::Node& picture, const std::string& name) {
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  look.glyph = name;
  picture.setArtLook(std::move(look));
}
}  // namespace

PetItem::PetItem(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  uiToolsOf(ctx).initButtonEvent2(*child<engine::Widget>(kTouch),
                                  [this](engine::Widget&, engine::TouchEventType) {
                                    // A tap only reports the current flag; the cell does not
                                    // toggle itself, so the receiver calls setSelect.
                                    if (click_) click_(selectSign);
                                  });
  setPetInfo(std::nullopt);
}

void PetItem::setSelect(bool selected) {
  selectSign = selected;
  // An empty cell shows no frame but remembers the flag, and setPetInfo shows the frame once a pet
  // arrives.
  child<engine::Node>(kFrame)->setVisible(selected && info.has_value());
}

void PetItem::setPetInfo(const std::optional<PetVo>& pet) {
  info = pet;
  auto name = child<engine::Label>(kName);
  if (!pet) {
    setPetImg(-1);
    child<engine::Node>(kFrame)->setVisible(false);
    name->setString("");
    return;
  }
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(pet->pet_typeId);
  // Must precede the star loop: a pet without a goods row gets code -1, which hides every star,
  // and the loop then shows its stars again.
  setPetImg(row ? row->icon_id : -1);
  glyph(*child<engine::Node>(kImage), pet->pet_name);
  name->setString(pet->pet_name);
  for (int star = 1; star <= kStars; ++star)
    child<engine::Node>(*kStarRefs[star - 1])->setVisible(star <= pet->start_lv);
  child<engine::Node>(kFrame)->setVisible(selectSign);
}

void PetItem::setPetImg(int code) {
  // Holds the last picture code, which for a pet is the icon id of its goods row, not its type id.
  typeId = code;
  auto image = child<engine::ImageView>(kImage);
  if (code <= 0)
    for (const ChildRef* star : kStarRefs) child<engine::Node>(*star)->setVisible(false);
  if (code == -1) {
    image->loadTexture("bag/res/selectBg.png");
    image->setVisible(false);
    return;
  }
  image->setVisible(true);
  image->loadTexture(code == 0 ? "pet/res/selectBg2.png" : "icon/goods/" + std::to_string(code) + ".jpg");
  if (code == 0) glyph(*image, "锁");
}

int PetItem::starsShown() const {
  int shown = 0;
  for (const ChildRef* star : kStarRefs)
    if (child<engine::Node>(*star)->isVisible()) ++shown;
  return shown;
}

}  // namespace client
