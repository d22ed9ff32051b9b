/*
 * Passes the god state of a source item to one target item. setInfo sets the source and drops any
 * earlier target, the picker supplies a new one through onPicked, and inherit asks before it sends
 * both keys. The server's result arrives as a bag event; onPassed then shows both items and sets
 * isFire, which keeps the picker shut until the next onEnter.
 */
#include "client/modules/equipFire/EquipGodPassView.h"

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextTables.h"
#include "client/modules/equipFire/EquipFireSelectView.h"
#include "client/modules/equipFire/GodEquipTexts.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {

EquipGodPassView::EquipGodPassView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  auto panel = child<engine::Widget>(kPanel);
  source_ = std::make_unique<GoodsItem>(ctx);
  target_ = std::make_unique<GoodsItem>(ctx);
  for (auto* cell : {source_.get(), target_.get()}) panel->addChild(cell->root, 1);
  source_->getRoot().setPosition(170, 582);
  target_->getRoot().setPosition(470, 582);
  // Only the target cell opens the picker; the source is set from outside through setInfo.
  target_->setGoodsInfo(nullptr);
  target_->setClickFun([this](engine::Widget&, engine::TouchEventType) { openPicker(); });
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kButtons[1]),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kButtons[2]),
                        [this](engine::Widget&, engine::TouchEventType) { inherit(); });
  bindings_ += BagController::getInstance(ctx).bagEventDispatcher.bind(
      BagEventType::EQUIP_GOD_PASS, [this](const GodPassed& passed) { onPassed(passed.god, passed.target); });
  ScreenBase::onExit();
}

// Placed here because deleting the picker needs its complete type, which the header lacks.
EquipGodPassView::~EquipGodPassView() = default;

engine::Label& EquipGodPassView::text(const ChildRef& ref) const { return *child<engine::Label>(ref); }

void EquipGodPassView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  isFire = false;
}

// Cell, chosen item and picker list are cleared together; otherwise inherit could send a target
// that is no longer displayed.
void EquipGodPassView::clearTarget() {
  target_->setGoodsInfo(nullptr);
  selectInfo.reset();
  equip_info_list.clear();
}

void EquipGodPassView::setInfo(const GoodsPtr& item) {
  // Stored even when null, which makes inherit do nothing.
  info = item;
  clearTarget();
  if (!item) return;
  source_->setGoodsInfo(item);
  if (configOf(ctx()).Goods().row(item->type_id) == nullptr) return;
  text(kGod1).setString(GodEquipTexts::godLine(*item, 1).value_or(""));
  text(kGod2).setString(GodEquipTexts::godLine(*item, 2).value_or(""));
  text(kGod2).setVisible(item->god_type > 1);
  // The cost is worked out only for god levels from 1 to the table's highest. Carried experience
  // of 35 would cost 35 * 10000 = 350,000 coins.
  if (item->god_lv < 1 || item->god_lv > configOf(ctx()).GodEquipProp().maxGodLevel()) return;
  text(kCoins).setString(
      GodEquipTexts::coinLine(ctx(), GodEquipTexts::carriedExp(ctx(), *item) * kCoinsPerExp));
}

void EquipGodPassView::openPicker() {
  if (!selectView) {
    selectView = std::make_unique<EquipFireSelectView>(
        ctx(), [this](const std::vector<GoodsPtr>& ticked) { onPicked(ticked); }, equip_info_list, true, 1);
  }
  if (isFire) return;
  selectView->refresh(equip_info_list, isFire, info, 1);
  selectView->onEnter();
}

void EquipGodPassView::onPicked(const std::vector<GoodsPtr>& ticked) {
  // Confirming with nothing ticked withdraws the earlier choice.
  if (ticked.empty()) {
    clearTarget();
    return;
  }
  // Only the first ticked item counts; the list repeats it so that the picker opens with the same
  // choice next time.
  selectInfo = ticked.front();
  equip_info_list = {selectInfo};
  target_->setGoodsInfo(selectInfo);
}

void EquipGodPassView::inherit() {
  if (!selectInfo || !info) return;
  AlertOptions options;
  options.content = std::string(textsOf(ctx()).text("bag_lang", "godPassContent3").value_or(""));
  // Both keys are copied when the question opens, so a later change of source or target can't
  // alter what is confirmed.
  options.confirm = [this, god = info->key(), target = selectInfo->key()] {
    BagController::getInstance(ctx()).request16014(god, target);
  };
  alertOf(ctx()).showAlert(std::move(options));
}

void EquipGodPassView::onPassed(const GoodsPtr& god, const GoodsPtr& target) {
  // A null item leaves its cell showing what it had.
  if (god) source_->setGoodsInfo(god);
  if (target) target_->setGoodsInfo(target);
  isFire = true;
  equip_info_list.clear();
}

}  // namespace client
