/*
 * Shows two sets of skill slots, one page at a time, and opens the windows for changing and
 * studying skills. changePage switches the page and remembers the set in type_, while initInfo
 * fills one set's slots from the controller's model. The view does not edit the sets itself:
 * moveUp sends the new order to the controller, and the page changes when initInfo is run again.
 * The change and study windows are created on first use and kept.
 */
#include "client/modules/skill/SkillView.h"

#include <string>
#include <vector>

#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/skill/ChangeSkill.h"
#include "client/modules/skill/RoleFirstIn.h"
#include "client/modules/skill/SkillController.h"
#include "client/modules/skill/SkillEvents.h"
#include "client/modules/skill/SkillItem.h"
#include "client/modules/skill/SkillNoneItem.h"
#include "client/modules/skill/SkillStudyView.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr float kBadgeScale = 0.8f;
constexpr int kHelpPage = 1;
}  // namespace

SkillView::SkillView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  const UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kStudy),
                        [this](engine::Widget&, engine::TouchEventType) { openStudy(); });
  tools.initButtonEvent(*child<engine::Button>(kArena),
                        [this](engine::Widget&, engine::TouchEventType) { changePage(2); });
  tools.initButtonEvent(*child<engine::Button>(kFight),
                        [this](engine::Widget&, engine::TouchEventType) { changePage(1); });
  tools.initButtonEvent(*child<engine::Button>(kHelp), [this](engine::Widget&, engine::TouchEventType) {
    sharedWidgets(this->ctx()).helpView().initInfo(kHelpPage);
  });
  tools.initButtonEvent(*child<engine::Button>(kChange), [this](engine::Widget&, engine::TouchEventType) {
    // The badge is removed as soon as the window is opened from here; an open empty slot does the
    // same in initInfo.
    GoodsUtils::getInstance(this->ctx()).removeNewSign(kChangeBadge);
    // type_ is read at click time, so the window opens for the set then on show.
    openChange(type_);
  });
  if (isFirstInForRole(ctx, kChangeBadge))
    GoodsUtils::getInstance(ctx).addNewSign(*child<engine::Button>(kChange), kChangeBadge, {kBadgeScale});
  bindings_ += globalEventsOf(ctx).bind(GlobalEventType::UPDATE_SKILL_DO, [this](const bool& freeLeft) {
    // Below the study level the event is ignored, in line with openStudy, which refuses to open
    // the window.
    if (roleLevel(this->ctx()) < SkillController::kStudyLevel) return;
    GoodsUtils& goods = GoodsUtils::getInstance(this->ctx());
    if (freeLeft) {
      goods.addNewSign(*child<engine::Button>(kStudy), kDrawBadge, {kBadgeScale});
    } else {
      goods.removeNewSign(kDrawBadge);
    }
  });
  changePage(1);
}

SkillView::~SkillView() = default;

// The job picture is set on each entry, not in the constructor, so it follows the controller's
// current job.
void SkillView::onEnter() {
  ScreenBase::onEnter();
  child<engine::Sprite>(kJob)->setTexture(
      "commonUI/res/role" + std::to_string(SkillController::getInstance(ctx()).roleJob()) + ".png");
}

void SkillView::changePage(int set) {
  type_ = set;
  // The two buttons take turns: page 1 offers the one leading to set 2, and page 2 the one leading
  // back.
  child<engine::Node>(kArena)->setVisible(set == 1);
  child<engine::Node>(kFight)->setVisible(set != 1);
  child<engine::Node>(kPage1)->setVisible(set == 1);
  child<engine::Node>(kPage2)->setVisible(set != 1);
  child<engine::Sprite>(kTitle)->setTexture("skill/res/skill" + std::to_string(set) + ".png");
  child<engine::Label>(kTitleText)->setString(set == 1 ? "作战技能" : "竞技技能");
}

// Leaves each slot with exactly one widget, a SkillItem or a SkillNoneItem. With two skills and
// open_num 3, slots 1 and 2 show skills, slot 3 is open and empty, and any later slot is closed
// with its opening level. Existing widgets of the right kind are reused.
void SkillView::initInfo(int set) {
  SkillController& skills = SkillController::getInstance(ctx());
  const std::vector<SkillLevelRow>& list = skills.model.sets[set];
  open_num = skills.openSlots();
  engine::Node& page = *child<engine::Node>(set == 1 ? kPage1 : kPage2);
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Slot 1 lies at kSlotTop and each further slot one kSlotPitch lower.
    const engine::Vec2 at{0, kSlotTop - kSlotPitch * static_cast<float>(slot - 1)};
    std::unique_ptr<SkillItem>& item = items_[set][slot];
    std::unique_ptr<SkillNoneItem>& none = nones_[set][slot];
    if (slot <= static_cast<int>(list.size())) {
      const int skillId = list[static_cast<std::size_t>(slot - 1)].skill_id;
      if (!item) {
        item = std::make_unique<SkillItem>(ctx(), slot, SkillItem::kSlotMode, skillId);
        item->setCallBack([this, set](int id, int index) { moveUp(set, id, index); });
        page.addChild(item->root());
        item->root()->setPosition(at);
      }
      // Runs for reused items too, because the skill in a slot may have changed since the item was
      // made.
      item->setInfo(skillId);
      item->setString();
      // The node is taken off the page before its owner is released, so the old widget does not
      // stay behind the new one.
      if (none) none->root()->removeFromParent();
      none.reset();
      continue;
    }
    if (!none) {
      none = std::make_unique<SkillNoneItem>(ctx());
      page.addChild(none->root());
      none->root()->setPosition(at);
    }
    // open_limit counts from 0 and slots from 1.
    const int openLevel = SkillController::open_limit[static_cast<std::size_t>(slot - 1)];
    const TextTables& texts = textsOf(ctx());
    if (slot > open_num) {
      none->setClosed(fillText(texts.text("skill_lang", "content3").value_or(""), openLevel));
    } else {
      none->setOpen(std::string(texts.text("skill_lang", "content4").value_or("")), [this, set] {
        GoodsUtils::getInstance(ctx()).removeNewSign(kChangeBadge);
        openChange(set);
      });
    }
    if (item) item->root()->removeFromParent();
    item.reset();
  }
}

// Swaps a skill with the one above it and sends the whole order. With ids 11, 12, 13, moving 13 up
// from slot 3 first copies 12 into slot 3, then writes 13 into slot 2: 11, 13, 12. Slot 1 has
// nothing above it, and a slot past the end of the list is ignored.
void SkillView::moveUp(int set, int skillId, int slot) {
  if (slot <= 1) return;
  const std::vector<SkillLevelRow>& list = SkillController::getInstance(ctx()).model.sets[set];
  if (slot > static_cast<int>(list.size())) return;
  std::vector<int> ids;
  for (const SkillLevelRow& row : list) ids.push_back(row.skill_id);
  ids[static_cast<std::size_t>(slot - 1)] = ids[static_cast<std::size_t>(slot - 2)];
  ids[static_cast<std::size_t>(slot - 2)] = skillId;
  // Only the local copy was reordered; the model's list is left as it was.
  SkillController::getInstance(ctx()).request14002(set, ids);
}

void SkillView::openChange(int set) {
  if (!changeView_) changeView_ = std::make_unique<ChangeSkill>(ctx());
  changeView_->onEnter(set);
}

void SkillView::openStudy() {
  // Checked at each click, so the window becomes available once the role reaches the level.
  if (roleLevel(ctx()) < SkillController::kStudyLevel) {
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).text("skill_lang", "content21").value_or("")));
    return;
  }
  if (!studyView_) studyView_ = std::make_unique<SkillStudyView>(ctx());
  studyView_->onEnter();
}

// Null when the slot holds the other kind of widget or has not been filled yet.
SkillItem* SkillView::slotItem(int set, int slot) const { return items_.at(set).at(slot).get(); }
SkillNoneItem* SkillView::slotNone(int set, int slot) const { return nones_.at(set).at(slot).get(); }

}  // namespace client
