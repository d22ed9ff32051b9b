/*
 * Runs the window that picks which skills go into one of the role's sets. Opening it builds one
 * row per skill kind from the controller's learned levels, then ticks the rows found in the stored
 * set. Each tap changes the list of ticked ids, and that list's size against the open slots
 * decides whether the rows are locked. Saving sends the list through SkillController and closes,
 * which drops the rows.
 */
#include "client/modules/skill/ChangeSkill.h"

#include <algorithm>
#include <string>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/role/RoleUtils.h"
#include "client/modules/skill/SkillController.h"
#include "client/modules/skill/SkillItem.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {

ChangeSkill::ChangeSkill(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kCancel),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kSave),
                                 [this](engine::Widget&, engine::TouchEventType) { save(); });
}

ChangeSkill::~ChangeSkill() = default;

// The set must be stored before initInfo reads it, and the rows must exist before they can be
// ticked. Opening without an argument reuses the set shown last.
void ChangeSkill::onEnter(int set) {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  type_ = set;
  child<engine::Label>(kTitle)->setString(
      std::string(textsOf(ctx()).text("skill_lang", set == 1 ? "content1" : "content2").value_or("")));
  createItem();
  initInfo();
}

void ChangeSkill::onExit() {
  ScreenBase::onExit();
  // The list holds the row nodes as content, so each is taken out before its SkillItem is
  // destroyed.
  for (auto& row : rows_) row->root()->removeFromParent();
  rows_.clear();
}

void ChangeSkill::save() {
  SkillController::getInstance(ctx()).request14002(type_, skill_list);
  onExit();
}

void ChangeSkill::createItem() {
  SkillController& skills = SkillController::getInstance(ctx());
  const std::map<int, int>& levels = skills.getAllSkillIDList();
  auto list = child<engine::ScrollView>(kList);
  const float height = kRowPitch * SkillController::kKinds;
  list->setInnerContainerSize({kListWidth, height});
  for (auto& row : rows_) row->root()->removeFromParent();
  rows_.clear();
  for (int kind = 1; kind <= SkillController::kKinds; ++kind) {
    // levels.at() would throw on a missing kind; getAllSkillIDList has just filled each gap with
    // level 1.
    const int id = SkillController::skillId(skills.roleJob(), levels.at(kind), kind);
    auto row = std::make_unique<SkillItem>(ctx(), kind, SkillItem::kTickMode, id);
    row->setString();
    row->setSelectCallBack([this](int skillId, bool ticked) { onTick(skillId, ticked); });
    list->addContentChild(row->root());
    // Rows run downwards from the top: kind 1 sits at the full height, kind 2 158 below it.
    row->root()->setPosition(-4, height - kRowPitch * static_cast<float>(kind - 1));
    rows_.push_back(std::move(row));
  }
}

void ChangeSkill::initInfo() {
  SkillController& skills = SkillController::getInstance(ctx());
  skill_list.clear();
  for (auto& row : rows_) {
    row->setSelected(false);
    row->showBtn();
    row->setString();
  }
  const std::vector<SkillLevelRow>& set = skills.model.sets[type_];
  for (const SkillLevelRow& entry : set) {
    for (auto& row : rows_) {
      // The whole id must match, level included. A row already ticked is passed over, so a
      // repeated entry adds its skill only once.
      if (row->skillId() != entry.skill_id || row->isSelected()) continue;
      skill_list.push_back(entry.skill_id);
      row->setSelected(true);
    }
  }
  // Only entries that tick a row count: an entry that matches none must not lock every row.
  skill_num = static_cast<int>(skill_list.size());
  open_num = skills.openSlots();
  child<engine::Label>(kCondition)
      ->setString(fillText(textsOf(ctx()).text("skill_lang", "content5").value_or(""),
                           RoleUtils::formatLevelString(roleLevel(ctx())), open_num));
  resetLocks();
}

void ChangeSkill::onTick(int skillId, bool ticked) {
  auto found = std::find(skill_list.begin(), skill_list.end(), skillId);
  // Repeated ticks or unticks of the same id change nothing, and an untick keeps the order of the
  // others.
  if (ticked && found == skill_list.end()) skill_list.push_back(skillId);
  if (!ticked && found != skill_list.end()) skill_list.erase(found);
  skill_num = static_cast<int>(skill_list.size());
  resetLocks();
}

void ChangeSkill::resetLocks() {
  // With 4 open slots the fourth tick locks the rows and an untick frees them; with none open they
  // are locked from the start.
  const bool full = skill_num >= open_num;
  for (auto& row : rows_) row->setLock(full);
}

}  // namespace client
