/*
 * Shows what using an inscription brings: one pane for the current skill, one for the next level,
 * and a cell for the item itself. The constructor builds the window once; updateView() then fills
 * it for an item and remembers that item's bag id. Both panes come from the same layout, and
 * fillPane() hides the parts that only the next level needs. The upgrade button sends the
 * remembered id and closes the window.
 */
#include "client/modules/skill/SkillLearnView.h"

#include <string>

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/skill/SkillController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {

SkillLearnView::SkillLearnView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kUpgrade),
                                 [this](engine::Widget&, engine::TouchEventType) {
                                   // itemId_ stays 0 until updateView() has run, so a press before
                                   // that sends nothing and only closes the window.
                                   if (itemId_ != 0)
                                     BagController::getInstance(this->ctx()).request15004(itemId_, 1);
                                   onExit();
                                 });
  engine::Node& holder = *child<engine::Node>(kItemPane);
  for (std::size_t i = 0; i < panes_.size(); ++i) {
    panes_[i] = loadPart(kPaneLayout);
    // The current skill sits at y 0 and the next one at -230, below it.
    panes_[i]->setPosition(0, -kPanePitch * static_cast<float>(i));
    holder.addChild(panes_[i]);
  }
  cell_ = std::make_unique<GoodsItem>(ctx);
  child<engine::Node>(kGoodsPane)->addChild(cell_->root);
}

// Defined here because the header only declares GoodsItem, and unique_ptr needs the complete type
// to delete it.
SkillLearnView::~SkillLearnView() = default;

void SkillLearnView::updateView(const GoodsVo& item) {
  itemId_ = item.id;
  SkillController& skills = SkillController::getInstance(ctx());
  // The panes follow the type id, while the use request needs the bag id kept above.
  const int current = skills.getInscriptSkillID(item.type_id);
  fillPane(*panes_[0], current, false);
  fillPane(*panes_[1], SkillController::getNextSkill(current), true);
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(item.type_id);
  if (!row) {
    cell_->setBaseGoodsInfo(std::nullopt);
    return;
  }
  cell_->setBaseGoodsInfo(BaseGoods{*row, 1});
  cell_->name->setString(row->goods_name);
  cell_->name->setTextColor(ColorUtils::engineColor(row->color + 1));
  cell_->name->setVisible(true);
}

void SkillLearnView::fillPane(engine::Node& pane, int skillId, bool isNext) {
  shown_[isNext ? 1 : 0] = skillId;
  // The type id is 500000 plus the skill id, so skill 12103 is looked up as 512103. If that is no
  // inscription, the level decoded from the skill id stands in.
  const int grade =
      BagUtils::isInscription(500000 + skillId).value_or(SkillController::getDetailBySkillID(skillId).level);
  std::optional<config::Skill> row = configOf(ctx()).Skill().find(skillId);
  const TextTables& texts = textsOf(ctx());
  child<engine::Label>(pane, kName)->setString(row ? row->name : "");
  child<engine::Label>(pane, kDesc)->setString(row ? row->desc : "");
  child<engine::Label>(pane, kMp)->setString(
      fillText(texts.text("skill_lang", "content18").value_or(""), row ? row->mp : 0));
  child<engine::Sprite>(pane, kHead)
      ->setTexture("icon/skill/" + std::to_string(row ? row->icon : 0) + ".jpg");
  for (const ChildRef* ref : {&kMark, &kMark2, &kNeed, &kRoleLevel})
    child<engine::Node>(pane, *ref)->setVisible(isNext);
  child<engine::Label>(pane, kLevel)
      ->setString(fillText(texts.text("skill_lang", isNext ? "content19" : "content17").value_or(""), grade));
  // The labels below are hidden in the current pane, so they need no text there. In the next pane
  // a grade of 3 gives a needed level of 2.
  if (!isNext) return;
  child<engine::Label>(pane, kNeed)->setString(std::to_string(grade - 1));
  child<engine::Label>(pane, kRoleLevel)
      ->setString(ActivityController::getInstance(ctx()).getLevelDec(row ? row->lv : 0));
}

}  // namespace client
