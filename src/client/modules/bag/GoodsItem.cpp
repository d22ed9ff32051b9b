/*
 * Draws one item into a square cell, from an owned record or from a catalogue row, and passes
 * touches on to the callbacks of the screen that uses it. An owned record refreshes its corner
 * marks, rune dots and refine star first, then either stops because the rest looks unchanged or
 * redraws icon, frame and texts. What those marks show is remembered in shown_, so unchanged nodes
 * are left alone. The looping effects and the "new" mark are created on demand, and a non-null
 * pointer to one means it is on show. Drawing an owned record clears the "new" mark, so it has to
 * be set afterwards.
 */
#include "client/modules/bag/GoodsItem.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/layout/LayoutCache.h"
#include "engine/render/ArtLook.h"
#include "engine/scene/Director.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr const char* kRuneDotImage = "commonUI/res/comm_checkbox1.png";
constexpr int kTopZ = 100;
constexpr uint8_t kEffectOpacity = 200;
constexpr int kPressedColor = 8;
constexpr int kReleasedColor = 1;

std::string iconPath(int iconId) { return "icon/goods/" + std::to_string(iconId) + ".jpg"; }

std::string countText(std::optional<int> num) {
  if (!num || *num == 1) return "";
  return "x" + std::to_string(*num);
}

}  // namespace

// initView must run before setGoodsInfo, which writes to the nodes bound there. Without a record
// nothing is drawn, so the cell keeps the texts and images of its layout.
GoodsItem::GoodsItem(ClientContext& ctx, GoodsPtr record, int where)
    : location(where), ctx_(ctx), parts_(layoutsOf(ctx), kChildren) {
  root = parts_.load(kLayout);
  initView();
  if (record) setGoodsInfo(record);
  root->setVisible(true);
}

void GoodsItem::initView() {
  goodsCtrl = parts_.child<engine::Widget>(*root, kCtrl);
  goodsimg = parts_.child<engine::ImageView>(*root, kImg);
  goodsColor = parts_.child<engine::ImageView>(*root, kColor);
  parts_.child<engine::ImageView>(*root, kBg);
  goodNumTxt = parts_.child<engine::Label>(*root, kNum);
  goodLv = parts_.child<engine::Label>(*root, kLv);
  strengthLv = parts_.child<engine::Label>(*root, kStrength);
  name = parts_.child<engine::Label>(*root, kName);
  left_lv = parts_.child<engine::ImageView>(*root, kLeftLv);
  left_up = parts_.child<engine::ImageView>(*root, kLeftUp);
  img_refine_star = parts_.child<engine::ImageView>(*root, kRefineStar);
  refineLevel = parts_.child<engine::Label>(*root, kRefineLevel);
  img_refine_star->setLocalZOrder(kTopZ);
  // The star has to start hidden to agree with shown_.refineLevel being 0: showRefineInfo returns
  // early on an unchanged level and would not hide it.
  img_refine_star->setVisible(false);
  goodsCtrl->setTouchEnabled(true);
  goodsCtrl->setSwallowTouches(false);
  // The handlers capture this, so the cell must stay alive at the same address while its panel can
  // still receive touches.
  ButtonActions actions;
  actions.pressed = [this](engine::Widget& panel, engine::TouchEventType type) {
    goodsCtrl->setColor(ColorUtils::engineColor(kPressedColor));
    if (beganFun) beganFun(panel, type);
  };
  actions.released = [this](engine::Widget& panel, engine::TouchEventType type) {
    goodsCtrl->setColor(ColorUtils::engineColor(kReleasedColor));
    // Without a tap callback the release stops here: no event is fired and the "new" mark stays.
    if (!clickFun) return;
    TouchFun click = clickFun;  // the callback may replace itself
    click(panel, type);
    // The event carries newN, so it has to fire before removeNewSign sets that to false. If the
    // callback redraws the cell with setGoodsInfo, the flag is already false here.
    globalEventsOf(ctx_).fire(GlobalEventType::EQUIP_NEW_SIGN, newN);
    removeNewSign();
  };
  actions.cancelled = [this](engine::Widget&, engine::TouchEventType) {
    goodsCtrl->setColor(ColorUtils::engineColor(kReleasedColor));
  };
  uiToolsOf(ctx_).initButtonEvent2(*goodsCtrl, std::move(actions));
}

void GoodsItem::onEnter() {
  if (!root->isVisible()) root->setVisible(true);
}

void GoodsItem::setClickFun(TouchFun click, TouchFun began) {
  clickFun = std::move(click);
  beganFun = std::move(began);
}

// --- Owned records ---

void GoodsItem::setGoodsInfo(const GoodsPtr& record, bool showName) {
  // A null record has to skip the lookup, because the type id is read through the pointer.
  setGoodsInfo(record, showName, record ? configOf(ctx_).Goods().row(record->type_id) : nullptr);
}

// The marks, dots and star are updated ahead of the unchanged test below, because that test does
// not compare them.
void GoodsItem::setGoodsInfo(const GoodsPtr& record, bool showName, const config::Goods* row) {
  removeNewSign();
  showRuneStone(record.get());
  showRefineInfo(record.get(), row);
  if (!record) {
    showMarks(false, {});
    goodsInfo.reset();
    baseInfo.reset();
    clearToEmpty();
    return;
  }
  const int typeId = record->type_id;
  showInscriptionMarks(typeId, row);
  // Every record the cell holds carries its catalogue name and level, also when
  // the cell's look stays as it is.
  record->lv = row ? row->lv : 0;
  // Both fields are written into the caller's record itself, so this must stay ahead of the early
  // return. Without a catalogue row they become 0 and "".
  record->name = row ? row->goods_name : "";
  // A full redraw is skipped when id, count and upgrade level all match the held record; a stack
  // going from 3 to 2 is redrawn. Id 0 never matches, and neither does a cell that was emptied or
  // last showed a catalogue row, since both reset goodsInfo.
  if (goodsInfo && record->id != 0 && record->id == goodsInfo->id && record->num == goodsInfo->num &&
      record->upgrade_level == goodsInfo->upgrade_level) {
    // The new pointer is kept even though the look stays, so that getGoodsInfo and setNewSign read
    // the latest record, for example its fight_num.
    goodsInfo = record;
    effHandler(record->god_equip, record->god_type);
    return;
  }
  if (!row) console::print("GoodsItem: item " + std::to_string(typeId) + " has no catalogue row");
  goodsInfo = record;
  baseInfo.reset();
  // A record without a catalogue row gets the empty-slot image, but keeps its count and quality
  // frame.
  setGoodsImg(row ? row->icon_id : -1);
  setLooks(record->name, record->color);
  goodNumTxt->setString(record->num <= 1 ? "" : "x" + std::to_string(record->num));
  goodsColor->loadTexture(frameImage(record->color));
  goodsColor->setVisible(true);
  // Text colours are looked up at quality plus one, as in setLooks: quality 3 takes entry 4.
  name->setTextColor(ColorUtils::engineColor(record->color + 1));
  if (row && row->type == GoodsUtils::EQUIP) {
    RoleUtils::formatEquipLevel(*goodLv, record->lv, LevelWords::from(textsOf(ctx_)));
    goodLv->setVisible(true);
    // Equipment shows its level instead of a name, so showName has an effect on other items only.
    name->setString("");
    strengthLv->setVisible(true);
    strengthLv->setString(record->upgrade_level > 0 ? "+" + std::to_string(record->upgrade_level) : "");
    effHandler(record->god_equip, record->god_type);
  } else {
    strengthLv->setVisible(false);
    goodLv->setVisible(false);
    name->setString(showName && row ? row->goods_name : "");
    // The cell may have shown equipment before, so its animations are taken down here.
    effHandler(0, 0);
  }
}

// Leaves the inscription marks alone; both callers hide them with showMarks first.
void GoodsItem::clearToEmpty() {
  setGoodsImg(-1);
  goodNumTxt->setString("");
  goodLv->setString("");
  name->setString("");
  strengthLv->setString("");
  goodsColor->setVisible(false);
  effHandler(0, 0);
}

// A learned inscription shows the learned image whatever its career. Otherwise the image follows
// career and grade, with career 0 drawn as 1: career 0 and grade 3 give "bag/res/item/job1_3.png".
// Not learned and without a row, it gets no level mark.
void GoodsItem::showInscriptionMarks(int typeId, const config::Goods* row) {
  std::optional<int> grade = BagUtils::isInscription(typeId);
  if (!grade) return showMarks(false, {});
  GoodsUtils& goods = GoodsUtils::getInstance(ctx_);
  // The check may be unset, in which case the item counts as not learnable.
  const bool canLearn = goods.inscriptionCanLearn && goods.inscriptionCanLearn(typeId);
  std::string levelImage;
  if (goods.inscriptionLearned && goods.inscriptionLearned(typeId)) {
    levelImage = "bag/res/item/learn.png";
  } else if (row) {
    int career = row->career == 0 ? 1 : row->career;
    levelImage = "bag/res/item/job" + std::to_string(career) + "_" + std::to_string(*grade) + ".png";
  }
  showMarks(canLearn, std::move(levelImage));
}

// The marks are redrawn only when they change: a grid redrawn after every list
// then leaves the nodes of its unchanged cells alone.
void GoodsItem::showMarks(bool canLearn, std::string levelImage) {
  // shown_ is compared instead of the nodes, so changing the visibility of left_up or left_lv
  // elsewhere would make a later call skip an update it needs.
  if (canLearn != shown_.canLearn) left_up->setVisible(canLearn);
  shown_.canLearn = canLearn;
  if (levelImage == shown_.levelImage) return;
  if (!levelImage.empty()) left_lv->loadTexture(levelImage);
  left_lv->setVisible(!levelImage.empty());
  shown_.levelImage = std::move(levelImage);
}

void GoodsItem::showRuneStone(const GoodsVo* record) {
  // The stones of the open sockets, compared in place with those on show.
  std::size_t open = 0;
  // With stones 11 and 12 on show, a third open socket fails the size check and clears this flag.
  // If only 11 is left the flag stays true, and the comparison of counts after the loop catches
  // the difference.
  bool same = true;
  if (record) {
    for (const GoodsRune& rune : record->runes) {
      if (!rune.isOpen()) continue;
      same = same && open < shown_.stones.size() && shown_.stones[open] == rune.type_id;
      ++open;
    }
  }
  if (same && open == shown_.stones.size()) return;
  shown_.stones.clear();
  // Dots are hidden rather than destroyed, so the loop below can reuse them and creates one only
  // when there are too few.
  for (const RuneDot& rune : runeDots_) rune.dot->setVisible(false);
  if (!record) return;
  const float n = static_cast<float>(open);
  engine::Resources& resources = directorOf(ctx_).resources();
  for (const GoodsRune& rune : record->runes) {
    if (!rune.isOpen()) continue;
    // The list was just cleared and grows by one per open socket, so its size is the index of the
    // next dot.
    const std::size_t i = shown_.stones.size();
    if (i == runeDots_.size()) {
      auto dot = engine::ImageView::create(resources, kRuneDotImage);
      dot->setContentSize({64, 64});
      // 64 units at a quarter scale make a dot 16 wide, which leaves a gap of 2 within the step of
      // 18.
      dot->setScale(0.25f);
      auto icon = engine::ImageView::create(resources);
      icon->setContentSize({40, 40});
      icon->setName("icon");
      icon->setPosition(8, 8);
      icon->setScale(0.62f);
      dot->addChild(icon);
      root->addChild(dot, 1);
      runeDots_.push_back({dot, icon});
    }
    const RuneDot& shown = runeDots_[i];
    // Centres the row on the cell's origin: two dots stand at -9 and 9, three at -18, 0 and 18.
    shown.dot->setPosition(static_cast<float>(i) * kRuneStep - (n - 1) * kRuneStep / 2, kRuneY);
    shown.dot->setVisible(true);
    const config::Goods* stone = configOf(ctx_).Goods().row(rune.type_id);
    shown.icon->loadTexture(stone ? iconPath(stone->icon_id) : "");
    // A stone without a catalogue row keeps its dot but shows no icon.
    shown.icon->setVisible(stone != nullptr);
    shown_.stones.push_back(rune.type_id);
  }
}

// Counts visible dots, because runeDots_ also keeps the hidden ones for reuse.
int GoodsItem::runeDotsShown() const {
  return static_cast<int>(std::count_if(runeDots_.begin(), runeDots_.end(),
                                        [](const RuneDot& rune) { return rune.dot->isVisible(); }));
}

// The star needs equipment of level 160 or more: refine level 5 on a level 150 piece counts as 0
// and hides it.
void GoodsItem::showRefineInfo(const GoodsVo* record, const config::Goods* row) {
  int level = 0;  // none on show
  if (record && record->refine_lv > 0) {
    if (row && row->type == GoodsUtils::EQUIP && row->lv >= kRefineStarLevel) level = record->refine_lv;
  }
  if (level == shown_.refineLevel) return;
  // The text may stay stale at level 0, as the label sits under the star that gets hidden.
  if (level > 0) refineLevel->setString(std::to_string(level));
  img_refine_star->setVisible(level > 0);
  shown_.refineLevel = level;
}

std::shared_ptr<engine::Sprite> GoodsItem::loopAnimation(const char* sheet, const char* prefix, int last,
                                                         double seconds, float scale, engine::Vec2 at) {
  auto sprite = uiToolsOf(ctx_).createAnimate(sheet, prefix, 1, last, {}, seconds, true);
  sprite->setScale(scale);
  sprite->setOpacity(kEffectOpacity);
  sprite->setPosition(at.x, at.y);
  // Order 2 puts the effect above the rune dots at 1 and below the "new" mark at 3 and 4.
  root->addChild(sprite, 2);
  return sprite;
}

// A running animation is left alone, so redrawing does not restart it. The thresholds differ:
// godEquip counts from 1, godType from 2, so the values 1 and 1 show the first effect without the
// edge.
void GoodsItem::effHandler(int godEquip, int godType) {
  if (godEquip > 0 && !godEffect_) {
    godEffect_ = loopAnimation("equip_effect1", "equipeff_0", 16, 0.08, 1.2f, {0, 0});
  } else if (godEquip <= 0 && godEffect_) {
    godEffect_->removeFromParent();
    godEffect_.reset();
  }
  if (godType > 1 && !edgeEffect_) {
    edgeEffect_ = loopAnimation("equip_effect3", "eff_edge_effect00_", 8, 0.12, 1.6f, {0, 3});
  } else if (godType <= 1 && edgeEffect_) {
    edgeEffect_->removeFromParent();
    edgeEffect_.reset();
  }
}

// --- Catalogue records ---

void GoodsItem::setBaseGoodsInfo(const std::optional<BaseGoods>& record, bool glow) {
  baseInfo = record;
  // Dropping the owned record makes the next setGoodsInfo redraw in full and setNewSign do
  // nothing.
  goodsInfo.reset();
  showMarks(false, {});
  // Applied before the check for a missing record, so an empty slot can glow too.
  setGlow(glow);
  if (!record) {
    clearToEmpty();
    return;
  }
  const config::Goods& row = record->row;
  if (row.type == GoodsUtils::EQUIP && row.lv != 0) {
    RoleUtils::formatEquipLevel(*goodLv, row.lv, LevelWords::from(textsOf(ctx_)));
  } else {
    goodLv->setString("");
  }
  // A record's own count: none, 0 and 1 show no count text (setGoodsNum shows "x0" for a count of 0).
  const int num = record->num.value_or(0);
  goodNumTxt->setString(num <= 1 ? std::string() : countText(num));
  setGoodsImg(row.icon_id);
  setLooks(row.goods_name, row.color);
  goodsColor->loadTexture(frameImage(row.color));
  goodsColor->setVisible(true);
  effHandler(record->god_equip, record->god_type);
}

void GoodsItem::setGlow(bool on) {
  if (on && !glowEffect_) {
    glowEffect_ = loopAnimation("equip_effect2", "equip_effect2_", 12, 0.08, 1.9f, {10, 9});
  } else if (!on && glowEffect_) {
    glowEffect_->removeFromParent();
    glowEffect_.reset();
  }
}

// --- Parts ---

void GoodsItem::setGoodsImg(int iconId) {
  goodsimg->loadTexture(iconId == -1 ? kEmptySlot : iconPath(iconId));
  goodsimg->setVisible(true);
}

void GoodsItem::setLooks(const std::string& itemName, int color) {
  engine::ArtLook icon;
  icon.role = engine::ArtRole::Icon;
  icon.glyph = itemName;
  goodsimg->setArtLook(icon);
  engine::ArtLook frame;
  frame.role = engine::ArtRole::ItemFrame;
  Color3B accent = ColorUtils::rgb(color + 1);
  frame.accentAlpha = 255;
  frame.accentR = accent.r;
  frame.accentG = accent.g;
  frame.accentB = accent.b;
  goodsColor->setArtLook(frame);
}

void GoodsItem::setGoodsColor(int color) {
  // The two record-drawing methods do not use this rule: they show the frame for quality 0 as
  // well.
  if (color > 0) {
    goodsColor->loadTexture(frameImage(color));
    goodsColor->setVisible(true);
  } else {
    goodsColor->setVisible(false);
  }
}

void GoodsItem::setGoodsNum(std::optional<int> num) { goodNumTxt->setString(countText(num)); }

// Qualities up to 4 move up by one and higher ones are used as they are, so 0 gives color1, 6
// gives color6, and 4 and 5 share color5.
std::string GoodsItem::frameImage(int color) {
  return "bag/res/color" + std::to_string(color <= 4 ? color + 1 : color) + ".png";
}

void GoodsItem::addNewSign() {
  newN = true;
  // A repeated call must not add a second pair of sprites.
  if (newImage_) return;
  engine::Resources& resources = directorOf(ctx_).resources();
  newImage_ = engine::Sprite::create(resources, kNewImage);
  // Gives the mark a size of 36 by 36 when its image supplies none.
  if (newImage_->contentSize().width <= 0) newImage_->setContentSize({36, 36});
  root->addChild(newImage_, 3);
  newAnimation_ = uiToolsOf(ctx_).createAnimate("new", "new_", 1, 10, {}, 0.05, true);
  root->addChild(newAnimation_, 4);
}

void GoodsItem::removeNewSign() {
  newN = false;
  // Iterates over the addresses of the members, so that reset clears the members themselves and
  // addNewSign can build the mark again.
  for (auto* part : {&newImage_, &newAnimation_}) {
    if (!*part) continue;
    (*part)->stopAllActions();
    (*part)->removeFromParent();
    part->reset();
  }
}

// Adds the mark but does not remove one. The held item must have a strictly higher fight_num than
// every worn piece of its subtype: 501 against 500 passes, 500 against 500 does not. With nothing
// of that subtype worn, only the career decides.
void GoodsItem::setNewSign() {
  if (!goodsInfo) return;
  const config::GoodsTable& catalogue = configOf(ctx_).Goods();
  const config::Goods* row = catalogue.row(goodsInfo->type_id);
  if (!row) return;
  BagController& bag = BagController::getInstance(ctx_);
  for (const GoodsPtr& worn : bag.currentList(GlobalConfigType::LOCATION_FIGURE)) {
    const config::Goods* wornRow = catalogue.row(worn->type_id);
    // A worn piece without a catalogue row cannot be compared by subtype, so no mark is given.
    if (!wornRow) return;
    if (wornRow->subtype == row->subtype && goodsInfo->fight_num <= worn->fight_num) return;
  }
  const RoleVo* roles = roleInPlay(ctx_);
  // Without a role the job is 0, so just items of career 0, which fit any job, can get the mark.
  int job = roles ? roles->job : 0;
  if (row->career == 0 || row->career == job) addNewSign();
}

void GoodsItem::deleteAll() { root->removeFromParent(); }

}  // namespace client
