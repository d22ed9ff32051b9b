/*
 * Draws one item as a framed icon with level and enhancement labels, or an empty slot. The frame
 * is the root and the other widgets are its children, so placing the frame places the whole cell.
 * setGoodsInfo hands a null item to setGoodsImg, which holds the reset to the empty state.
 */
#include "client/modules/bag/EquipCell.h"

#include "client/ClientContext.h"
#include "client/config/Config.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"

namespace client {

EquipCell::EquipCell(ClientContext& ctx) : ctx_(ctx) {
  engine::Resources& resources = ctx.director().resources();
  frame_ = engine::ImageView::create(resources, "bag/res/selectBg.png");
  frame_->setContentSize({kSize, kSize});
  icon_ = engine::ImageView::create(resources);
  icon_->setContentSize({kSize - 16, kSize - 16});
  icon_->setPosition(kSize / 2, kSize / 2);
  frame_->addChild(icon_);
  level_ = engine::Label::create(ctx.director().metrics(), "", 18);
  level_->setPosition(kSize / 2, 12);
  frame_->addChild(level_, 1);
  strength_ = engine::Label::create(ctx.director().metrics(), "", 18);
  strength_->setPosition(kSize - 18, kSize - 14);
  frame_->addChild(strength_, 1);
  frame_->setTouchEnabled(true);
  // Touches are passed on as well, so a list behind the cell can still react to them.
  frame_->setSwallowTouches(false);
  // onTap_ is read at the moment of the tap, so the callback may be set or replaced after
  // construction, or left out.
  ctx.uiTools().initButtonEvent2(*frame_, [this](engine::Widget&, engine::TouchEventType) {
    if (onTap_) onTap_();
  });
}

void EquipCell::setGoodsInfo(const GoodsPtr& item) {
  if (!item) {
    setGoodsImg(-1);
    return;
  }
  item_ = item;
  const config::GoodsTable& goods = ctx_.config().Goods();
  // Colours 0 to 4 use the picture one number higher, and 5 keeps its own: 0 loads color1.png,
  // while 4 and 5 both load color5.png.
  frame_->loadTexture("bag/res/color" + std::to_string(item->color <= 4 ? item->color + 1 : item->color) +
                      ".png");
  engine::ArtLook look;
  look.role = engine::ArtRole::ItemFrame;
  engine::Color3 quality = ColorUtils::engineColor(item->color + 1);
  look.accentAlpha = 255;
  look.accentR = quality.r;
  look.accentG = quality.g;
  look.accentB = quality.b;
  frame_->setArtLook(look);
  const config::Goods* row = goods.row(item->type_id);
  // Without a catalogue row the frame and enhancement are still drawn, but there is no icon name,
  // glyph or level text.
  icon_->loadTexture(row ? "icon/goods/" + std::to_string(row->icon_id) + ".jpg" : std::string());
  engine::ArtLook iconLook;
  iconLook.role = engine::ArtRole::Icon;
  iconLook.glyph = row ? row->goods_name : std::string();
  icon_->setArtLook(iconLook);
  // An earlier empty state may have hidden the icon.
  icon_->setVisible(true);
  level_->setString(row ? RoleUtils::formatLevelString(row->lv, LevelWords::from(ctx_.texts()))
                        : std::string());
  // Level 0 leaves the label blank; level 7 reads "+7".
  strength_->setString(item->upgrade_level > 0 ? "+" + std::to_string(item->upgrade_level) : std::string());
}

// Any id other than -1 changes the icon alone: the remembered item, frame and labels stay as they
// were.
void EquipCell::setGoodsImg(int iconId) {
  if (iconId == -1) {
    item_.reset();
    frame_->loadTexture("bag/res/selectBg.png");
    // The default look removes the quality accent left by the previous item.
    frame_->setArtLook({});
    icon_->setVisible(false);
    level_->setString("");
    strength_->setString("");
    return;
  }
  icon_->loadTexture("icon/goods/" + std::to_string(iconId) + ".jpg");
  icon_->setVisible(true);
}

}  // namespace client
