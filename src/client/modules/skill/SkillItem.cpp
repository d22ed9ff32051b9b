/*
 * Builds one skill row whose mode decides what can be pressed: a move-up button, a tick box or a
 * learn button. The constructor loads the layout, sets the icon and wires the events, but name,
 * cost and description wait for setString(). The config row of skill_id feeds the icon, the texts
 * and the level gate. setString() also writes the limit flag that setLock() obeys, so it has to
 * run before any locking.
 */
#include "client/modules/skill/SkillItem.h"

#include "client/config/Config.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/role/RoleUtils.h"
#include "client/modules/skill/RoleFirstIn.h"
#include "client/modules/skill/SkillController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr int kCostColor = 3;
constexpr int kLimitColor = 6;
constexpr float kBadgeScale = 0.8f;

// Where the skill icon is missing, a tile with the first character of the skill's name.
void nameIcon(engine::Node& icon, const std::string& name) {
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  look.glyph = name;
  icon.setArtLook(std::move(look));
}
}  // namespace

SkillItem::SkillItem(ClientContext& ctx, int index, int mode, int skillId)
    : ScreenBase(ctx, kChildren), index_(index), mode_(mode), skill_id(skillId) {
  engine::NodePtr row = loadLayout(kLayout);
  setRoot(row);
  up_ = child<engine::Button>(kUp);
  tick_ = child<engine::CheckBox>(kTick);
  learn_ = child<engine::Button>(kLearn);
  setIcon();
  // The tick listener below asks for the badge's removal by the same key, whichever row was
  // ticked.
  if (mode_ != kBookMode && index_ == 1 && isFirstInForRole(ctx, kUpBadge))
    GoodsUtils::getInstance(ctx).addNewSign(*tick_, kUpBadge, {kBadgeScale});
  auto number = child<engine::Label>(kNumber);
  number->setString(std::to_string(index_));
  number->setVisible(mode_ == kSlotMode);
  showBtn();
  uiToolsOf(ctx).initButtonEvent(*up_, [this](engine::Widget&, engine::TouchEventType) {
    if (callback_) callback_(skill_id, index_);
  });
  uiToolsOf(ctx).initButtonEvent(*learn_, [this](engine::Widget&, engine::TouchEventType) {
    if (learnCallback_) learnCallback_();
  });
  tick_->addEventListener([this](engine::CheckBox&, bool selected) {
    GoodsUtils::getInstance(this->ctx()).removeNewSign(kUpBadge);
    // Stored before the callback runs, so a callback that reads isSelected() or locks this row
    // sees the new state.
    is_select = selected;
    if (selectCallback_) selectCallback_(skill_id, selected);
  });
  row->setVisible(true);
}

void SkillItem::showBtn() {
  auto first = child<engine::Node>(kFirst);
  child<engine::Node>(kLock)->setVisible(false);
  learn_->setVisible(mode_ == kBookMode);
  if (mode_ == kBookMode) {
    tick_->setVisible(false);
    first->setVisible(false);
    up_->setVisible(false);
    return;
  }
  if (mode_ == kSlotMode) {
    tick_->setVisible(false);
    first->setVisible(index_ == 1);
    up_->setVisible(index_ != 1);
    return;
  }
  first->setVisible(false);
  up_->setVisible(false);
  tick_->setSelected(false);
  std::optional<config::Skill> row = configOf(ctx()).Skill().find(skill_id);
  // A skill without a config row counts as open. With lv 40 and a role at level 39, the tick box
  // is hidden and disabled.
  const bool open = !row || row->lv <= roleLevel(ctx());
  tick_->setVisible(open);
  tick_->setEnabled(open);
}

void SkillItem::setIcon() {
  auto icon = child<engine::Sprite>(kIcon);
  std::optional<config::Skill> row = configOf(ctx()).Skill().find(skill_id);
  icon->setTexture("icon/skill/" + std::to_string(row ? row->icon : 0) + ".jpg");
  nameIcon(*icon, row ? row->name : "?");
}

void SkillItem::setInfo(int skillId) {
  // Swaps the skill and its icon only; texts and limit stay those of the old skill until
  // setString() runs again.
  skill_id = skillId;
  setIcon();
}

void SkillItem::setSelected(bool selected) {
  is_select = selected;
  tick_->setSelected(selected);
}

void SkillItem::setLock(bool lock) {
  // A limited row ignores unlocking too, which would otherwise enable its tick box again. A ticked
  // row ignores the lock, so it can still be unticked when a caller locks all rows.
  if (limit || (lock && is_select)) return;
  child<engine::Node>(kLock)->setVisible(lock);
  tick_->setEnabled(!lock);
}

void SkillItem::setString(int form) {
  std::optional<config::Skill> row = configOf(ctx()).Skill().find(skill_id);
  auto name = child<engine::Label>(kName);
  auto cost = child<engine::Label>(kCost);
  name->setString(row ? row->name : "");
  name->setTextColor(ColorUtils::engineColor(SkillController::getDetailBySkillID(skill_id).level));
  child<engine::Label>(kDesc)->setString(row ? row->desc : "");
  const int lv = row ? row->lv : 0;
  // Both paths write limit, so a call after the role has reached lv lifts the gate. Form 1 skips
  // the gate and clears limit.
  if (form != 1 && lv > roleLevel(ctx())) {
    cost->setString("人物" + RoleUtils::formatLevelString(lv) + "开放");
    cost->setTextColor(ColorUtils::engineColor(kLimitColor));
    limit = true;
    return;
  }
  cost->setString("MP：" + std::to_string(row ? row->mp : 0));
  cost->setTextColor(ColorUtils::engineColor(kCostColor));
  limit = false;
}

}  // namespace client
