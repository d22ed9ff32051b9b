/*
 * Shows a role's picture, level, score, jewel and ten equipment slots, either for the own role or
 * for another player. The own kind fills itself in the constructor and then follows jewel and
 * goods events; the other kind has no slots until setOtherInfo brings a record. Both fill their
 * slots through addEquipItems, which asks getEquip for the item of each slot's subtype. Slots are
 * addressed by position, goods by subtype, and the Subtype tables translate between the two.
 */
#include "client/modules/figure/FigureEquipView.h"

#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagEvents.h"
#include "client/modules/magicJewel/MagicJewelController.h"
#include "client/modules/magicJewel/MagicJewelEvents.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr int kBounceTag = 10210;
}  // namespace

FigureEquipView::FigureEquipView(ClientContext& ctx, int type)
    : ScreenBase(ctx, kChildren),
      type_(type == kOther ? kOther : kOwn),
      scaleNum(type_ == kOwn ? 0.6f : 0.9f) {
  engine::NodePtr root = loadLayout(kLayout);
  role_ = child<engine::Sprite>(kRole);
  level_ = child<engine::Label>(kLevel);
  score_ = child<engine::Label>(kScore);
  shine_ = child<engine::Sprite>(kShine);
  jewel_ = child<engine::Button>(kJewel);
  shine_->setTexture("copy/res/shine.png");
  role_->setScale(scaleNum);
  if (type_ == kOwn) {
    role_->setPosition(320, 500);
    shine_->setScale(0.8f);
    // Beside the role picture, clear of the right column's top cell.
    for (engine::Node* badge :
         {static_cast<engine::Node*>(shine_.get()), static_cast<engine::Node*>(jewel_.get())})
      badge->setPosition(466, 520);
  } else {
    role_->setPosition(320, 240 + 180);
    shine_->setScale(0.5f);
    jewel_->setScale(0.6f);
    level_->setPosition(200, 660);
    score_->setPosition(440, 660);
    child<engine::Sprite>(kLeft)->setPosition(68, 660);
    child<engine::Sprite>(kRight)->setPosition(572, 660);
  }
  int level = 0;
  // Instance may give null, and the level then stays 0, which setMagicJewel draws as the first
  // jewel.
  if (MagicJewelController* jewel = MagicJewelController::Instance(ctx)) level = jewel->jewelLevel();
  setMagicJewel(level);
  if (type_ == kOwn) {
    uiToolsOf(ctx).initButtonEvent(*jewel_, [&ctx](engine::Widget&, engine::TouchEventType) {
      MagicJewelController::getInstance(ctx).onEnter();
    });
    EventSystem& events = globalEventsOf(ctx);
    bindings_ += events.bind(GlobalEventType::MAGIC_JEWEL_CHANGE,
                             [this](int jewelLevel) { setMagicJewel(jewelLevel); });
    bindings_ += events.bind(GlobalEventType::GOODS_UPDATE, [this](int location) {
      // Goods changes in other places, such as the bag, don't redraw the worn items.
      if (location != GlobalConfigType::LOCATION_FIGURE) return;
      updataEquip();
      // Runs after the slots are refilled, because setGoods doesn't touch the marks.
      isNewEquip();
    });
    // Has to come before onEnter below: isNewEquip skips slots that don't exist yet, so the first
    // marks would be missing.
    setInfo();
  } else {
    jewel_->setTouchEnabled(false);
  }
  onEnter();
}

void FigureEquipView::onEnter() {
  BaseView::onEnter();
  if (type_ == kOwn) isNewEquip();
}

std::vector<GoodsRecord> FigureEquipView::wornList() const {
  const RoleVo* role = roleInPlay(ctx());
  // With no role in play the lookup still runs, under the uid "0".
  std::string uid = role ? role->uid : std::string("0");
  std::vector<GoodsRecord> worn;
  for (const GoodsPtr& item :
       BagController::getInstance(ctx()).goodsOf(GlobalConfigType::LOCATION_FIGURE, uid))
    worn.push_back(*item);
  return worn;
}

void FigureEquipView::setInfo() {
  const RoleVo* role = roleInPlay(ctx());
  equipInfoList = wornList();
  if (role) refreshScore(*role);
  addEquipItems();
}

void FigureEquipView::setOtherInfo(const RoleVo& record) {
  equipInfoList = record.equip_list;
  refreshScore(record);
  // Level 0 means the other player has no jewel, so the badge and its shine are hidden; a later
  // record with a jewel shows them again.
  bool hasJewel = record.magic_jewel_lv != 0;
  jewel_->setVisible(hasJewel);
  shine_->setVisible(hasJewel);
  if (hasJewel) setMagicJewel(record.magic_jewel_lv);
  addEquipItems();
}

void FigureEquipView::refreshScore(const RoleVo& record) {
  RoleUtils::formatRoleLevel(*level_, record.turn, record.turn_lv, LevelWords::from(textsOf(ctx())));
  std::string caption(textsOf(ctx()).text("figure_lang", "content13").value_or("战斗力："));
  score_->setString(caption + std::to_string(record.fight_num));
  role_->setTexture("role/role" + std::to_string(record.job) + ".png");
}

void FigureEquipView::setMagicJewel(int level) {
  // Level 0 borrows the image of level 1; other levels use the image of their own number.
  std::string image = "magicJewel/res/jewel_" + std::to_string(level == 0 ? 1 : level) + ".png";
  jewel_->loadTextures(image, image, image);
}

std::optional<GoodsRecord> FigureEquipView::getEquip(int subtype) const {
  // The own kind reads the bag afresh on each call, while the other kind relies on the list
  // setOtherInfo stored.
  std::vector<GoodsRecord> list = type_ == kOther ? equipInfoList : wornList();
  std::optional<GoodsRecord> found;
  for (const GoodsRecord& item : list) {
    const config::Goods* row = configOf(ctx()).Goods().row(item.type_id);
    // The loop runs on after a match, so the last item of a subtype wins. Items whose type has no
    // config row are passed over.
    if (row != nullptr && row->subtype == subtype) found = item;
  }
  return found;
}

// Positions 1 to 3 run down the left column, 4 to 7 along the bottom from left to right, and 8 to
// 10 up the right column. For the own role position 1 sits at y = 650 - 36 + 40 = 654, and
// position 10 shares that height through columnY[0], while position 8 is level with position 3 at
// 430. The callers must keep to 1 to 10, as the index is not checked.
engine::Vec2 FigureEquipView::placement(int position) const {
  float step = type_ == kOwn ? 12 : 20;
  float raise = type_ == kOwn ? 40 : 0;
  const float columnY[] = {650 - 3 * step, 526 - 2 * step, 402 - step};
  engine::Vec2 at;
  if (position <= 3) {
    at = {78, columnY[position - 1]};
  } else if (position >= 8) {
    at = {560, columnY[10 - position]};
  } else {
    const engine::Vec2 bottom[] = {{87, 262}, {241, 235}, {402, 235}, {551, 262}};
    at = bottom[position - 4];
  }
  return {at.x, at.y + raise};
}

void FigureEquipView::addEquipItems() {
  for (int position = 1; position <= 10; ++position) {
    // Slots are made on the first fill and reused later, so index 0 stays unused and repeated
    // calls only change the goods.
    if (!equipItemList[position]) {
      equipItemList[position] =
          std::make_unique<EquipSlot>(ctx(), position, [this, position] { tapSlot(position); });
      engine::Node& cell = equipItemList[position]->node();
      // Only the two side columns are shrunk; the bottom row keeps its full size.
      if (position < 4 || position > 7) cell.setScale(0.8f);
      cell.setPosition(placement(position));
      root()->addChild(cell.shared_from_this(), 3);
    }
    int subtype = SubtypeNum[position];
    equipItemList[position]->setGoods(getEquip(subtype), SubtypeName[subtype]);
  }
}

void FigureEquipView::tapSlot(int position) {
  int subtype = SubtypeNum[position];
  std::optional<GoodsRecord> item = getEquip(subtype);
  BagController& bag = BagController::getInstance(ctx());
  if (type_ == kOther) {
    // An empty slot of another player opens nothing, while an own empty slot still opens the tips,
    // with no item but with its subtype.
    if (item) bag.showEquipTips(item, GlobalConfigType::LOCATION_OTHER_ROLE, subtype);
  } else {
    bag.showEquipTips(item, GlobalConfigType::LOCATION_FIGURE, subtype);
  }
  EquipSlot& cell = slot(position);
  // Must be read before the mark is removed, since the event tells its listeners whether this tap
  // cleared one.
  bool hadMark = cell.hasNewSign();
  cell.removeNewSign();
  globalEventsOf(ctx()).fire(GlobalEventType::EQUIP_NEW_SIGN, hadMark);
}

void FigureEquipView::updataEquip() {
  playEffect();
  equipInfoList = wornList();
  const RoleVo* role = roleInPlay(ctx());
  if (role) {
    RoleUtils::formatRoleLevel(*level_, role->turn, role->turn_lv, LevelWords::from(textsOf(ctx())));
    std::string caption(textsOf(ctx()).text("figure_lang", "content13").value_or("战斗力："));
    score_->setString(caption + std::to_string(role->fight_num));
  }
  for (int position = 1; position <= 10; ++position) {
    // Refills existing slots only; making them is left to addEquipItems.
    if (equipItemList[position]) {
      int subtype = SubtypeNum[position];
      equipItemList[position]->setGoods(getEquip(subtype), SubtypeName[subtype]);
    }
  }
}

void FigureEquipView::isNewEquip() {
  std::map<int, bool> better = BagController::getInstance(ctx()).newEquipPosArr();
  for (int subtype = 1; subtype <= 10; ++subtype) {
    int position = SubtypeToPos[subtype];
    if (!equipItemList[position]) continue;
    // A subtype missing from the map reads as false, so its mark is removed. The lookup may insert
    // an entry, but only into this local copy.
    if (better[subtype]) {
      equipItemList[position]->addNewSign();
    } else {
      equipItemList[position]->removeNewSign();
    }
  }
}

void FigureEquipView::playEffect() {
  // Stops a bounce still running, so that two quick changes don't pull at the scale together.
  role_->stopActionByTag(kBounceTag);
  // Swells twice and ends on the resting scale: for the own role 0.6 goes to 0.63, 0.6, 0.612 and
  // back to 0.6 within 0.36 seconds.
  auto bounce = engine::sequenceOf(engine::scaleTo(0.1, 1.05f * scaleNum), engine::scaleTo(0.1, scaleNum),
                                   engine::scaleTo(0.08, 1.02f * scaleNum), engine::scaleTo(0.08, scaleNum));
  bounce->setTag(kBounceTag);
  role_->runAction(std::move(bounce));
}

}  // namespace client
