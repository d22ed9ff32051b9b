/*
 * Draws one skill slot on the layout borrowed from the pet cell and passes on taps while the slot
 * is open and empty. setPetImg stores the value that the touch handler later tests, so picture and
 * tap behaviour follow the same state.
 */
#include "client/modules/pet/PetSkillIcon.h"

#include <string>

#include "client/config/Config.h"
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

PetSkillIcon::PetSkillIcon(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  // The layout's stars and frame belong to the pet cell and have no use here.
  for (const ChildRef* star : kStarRefs) child<engine::Node>(*star)->setVisible(false);
  child<engine::Node>(PetItem::kFrame)->setVisible(false);
  uiToolsOf(ctx).initButtonEvent2(*child<engine::Widget>(PetItem::kTouch),
                                  [this](engine::Widget&, engine::TouchEventType) {
                                    if (value_ == 0 && click_) click_();
                                  });
  setPetImg(-1);
}

// The name is cleared first, so the early returns for 0 and for negative values leave no old skill
// name behind. The image is made visible again because an earlier 0 may have hidden it.
void PetSkillIcon::setPetImg(int value) {
  value_ = value;
  auto image = child<engine::ImageView>(PetItem::kImage);
  auto name = child<engine::Label>(PetItem::kName);
  name->setString("");
  if (value == 0) {
    image->setVisible(false);
    return;
  }
  image->setVisible(true);
  if (value < 0) {
    image->loadTexture("commonUI/res/comm_lock1.png");
    glyph(*image, "锁");
    return;
  }
  // An id without a config row shows icon 0, the glyph "?" and no name.
  std::optional<config::Skill> row = configOf(ctx()).Skill().find(value);
  image->loadTexture("icon/skill/" + std::to_string(row ? row->icon : 0) + ".jpg");
  glyph(*image, row ? row->name : "?");
  name->setString(row ? row->name : "");
}

}  // namespace client
