/*
 * Shows another player's record in a popup that can be reused for further records. The constructor
 * builds the doll and the attribute block and then enters with the first record; each later
 * onEnter(record) overwrites the contents. The record is passed down to the setters and no member
 * here keeps it.
 */
#include "client/modules/figure/OthersInfo.h"

#include "client/modules/recharge/VipPlate.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetContext.h"

namespace client {
namespace {
constexpr float kColumnSpacing = 190;
}  // namespace

OthersInfo::OthersInfo(ClientContext& ctx, const RoleVo& record) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, kDepth);
  child<engine::Button>(kFriend)->setVisible(false);
  name_ = child<engine::Label>(kName);
  // The kOther type makes the doll draw from the record given to setOtherInfo.
  equipView_ = std::make_unique<FigureEquipView>(ctx, FigureEquipView::kOther);
  equipView_->root()->setPosition(-24, -145);
  child<engine::Widget>(kEquipPanel)->addChild(equipView_->root());
  attributes_ = std::make_unique<AttributeBlock>(ctx, *child<engine::Widget>(kAttrPanel), kColumnSpacing);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  // Comes last because it writes through name_, attributes_ and equipView_.
  onEnter(record);
}

void OthersInfo::onEnter(const RoleVo& record) {
  UITools::showAnimate(*root());
  BaseView::onEnter();
  setInfo(record);
  equipView_->setOtherInfo(record);
}

void OthersInfo::setInfo(const RoleVo& record) {
  attributes_->setInfo(record);
  name_->setString(record.name);
  if (record.vip_level > 0) {
    std::string image = "icon/vip/vip" + std::to_string(record.vip_level) + ".png";
    if (!vip_sp) {
      vip_sp = engine::Sprite::create(widgetContext().resources, image);
      vip_sp->setName("vip_sp");
      // Placed 120 to the left of the name, in the coordinates of the name's parent, which is why
      // the badge is added to that same parent.
      vip_sp->setPosition(name_->position().x - 120, name_->position().y);
      name_->parent()->addChild(vip_sp);
    } else {
      vip_sp->setTexture(image);
    }
    vip_sp->setArtLook(vipPlateLook(record.vip_level));
    // A badge hidden for an earlier record must be shown again: levels 3, 0 and 5 in turn create
    // it, hide it, then retexture and reveal it.
    vip_sp->setVisible(true);
  } else if (vip_sp) {
    vip_sp->setVisible(false);
  }
}

}  // namespace client
