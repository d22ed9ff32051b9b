/*
 * Shows a popup of equipment rows, fills them gradually and hands the ticked items to the caller's
 * callback. An opening is refresh, which resets the state and computes the candidates, and then
 * onEnter, which registers with the runner so that Update can fill the rows. Rows are kept and
 * reused between openings, so item_index tells how many of them already belong to the current one.
 * The tick count decides whether unticked boxes stay visible, which is how the maximum is
 * enforced.
 */
#include "client/modules/equipFire/EquipFireSelectView.h"

#include "client/core/Runner.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/equipFire/EquipFireUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr float kOwnRowGap = 6;

}  // namespace

EquipFireSelectView::EquipFireSelectView(ClientContext& ctx, ConfirmFun onConfirm,
                                         std::vector<GoodsPtr> preselected, bool godFlag, int maxSelect)
    : ScreenBase(ctx, kChildren),
      onConfirm_(std::move(onConfirm)),
      selectEquipList(std::move(preselected)),
      SELECT_NUM(maxSelect),
      sign(godFlag) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 2);
  list_ = child<engine::ScrollView>(kList);
  empty_ = child<engine::Label>(kEmpty);
  empty_->setString(std::string(textsOf(ctx).text("bag_lang", "changeEquip1").value_or("")));
  empty_->setVisible(false);
  child<engine::Button>(kConfirm)->setTitleText(
      std::string(textsOf(ctx).text("equipFire_lang", "content7").value_or("")));
  // The own item's row has no list to belong to and sits directly on the panel; it stays hidden
  // until refresh gets an own item.
  selfEquip = std::make_unique<EquipChangeItem>(ctx, this, nullptr);
  selfEquip->getRoot()->setPosition(25, 988);
  child<engine::Widget>(kPanel)->addChild(selfEquip->getRoot(), 2);
  selfEquip->onExit();
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kConfirm),
                        [this](engine::Widget&, engine::TouchEventType) { confirm(); });
  // Named explicitly because the override would also start the animation and register with the
  // runner, which is left to the caller's onEnter.
  ScreenBase::onEnter();
}

// The runner is handed a plain pointer to this popup, so it must be removed even when the popup is
// destroyed while still shown.
EquipFireSelectView::~EquipFireSelectView() { runnerOf(ctx()).RemoveRunObj(this); }

std::vector<GoodsPtr> EquipFireSelectView::listCandidates() const {
  // A maximum of 1 switches the list to the items that can take over the god state, which needs an
  // own item to compare with. An own item without a catalogue row gives an empty list.
  if (SELECT_NUM == 1) {
    if (!selfEquipInfo) return {};
    std::vector<GoodsPtr> found =
        EquipFireUtils::getGodPassEquip(ctx(), *selfEquipInfo).value_or(std::vector<GoodsPtr>{});
    return GoodsUtils::getInstance(ctx()).sortEquip(found);
  }
  std::vector<GoodsPtr> found = EquipFireUtils::getBagEquip(ctx(), sign, selfEquipInfo.get());
  return EquipFireUtils::sortFireEquip(ctx(), found, sign);
}

void EquipFireSelectView::refresh(std::vector<GoodsPtr> selected, bool untickAll, const GoodsPtr& ownItem,
                                  int maxSelect) {
  // The own item and the maximum must be stored before listCandidates runs, since it reads both.
  selfEquipInfo = ownItem;
  SELECT_NUM = maxSelect;
  selectEquipList = std::move(selected);
  stopSign = false;
  untickAll_ = untickAll;
  item_index = 0;
  empty_->setVisible(false);
  if (ownItem) {
    selfEquip->setItemInfo(ownItem);
    selfEquip->setBtnVisible(false);
    selfEquip->setHaveVisible(true);
    selfEquip->onEnter();
    // The list gives up the height of the own row and the gap: a row 140 high leaves 798 - 140 - 6
    // = 652.
    list_->setContentSize(
        {kListWidth, kListHeight - selfEquip->getPanel().contentSize().height - kOwnRowGap});
  } else {
    selfEquip->onExit();
    list_->setContentSize({kListWidth, kListHeight});
  }
  selectNum = static_cast<int>(selectEquipList.size());
  equipList = listCandidates();
  if (equipList.empty()) {
    empty_->setVisible(true);
    for (auto& row : itemList) row->onExit();
  } else {
    // Only surplus rows are removed, from the end: 10 rows for 7 candidates lose 3. Missing rows
    // are added later by fillRow.
    while (itemList.size() > equipList.size()) {
      itemList.back()->getRoot()->removeFromParent();
      itemList.pop_back();
    }
  }
  if (!untickAll) {
    tickPreselection();
  } else {
    selectNum = 0;
    for (auto& row : itemList) {
      row->getCheckBox().setSelected(false);
      row->getCheckBox().setVisible(true);
    }
  }
  stackRows(itemList, *list_, kListHeight);
  list_->jumpToTop();
}

void EquipFireSelectView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  runnerOf(ctx()).AddRunObj(this, kRunnerPriority);
}

void EquipFireSelectView::onExit() {
  ScreenBase::onExit();
  runnerOf(ctx()).RemoveRunObj(this);
}

void EquipFireSelectView::Update(double, double) {
  // 14 candidates take three ticks: 6, 6 and 2 rows.
  for (std::size_t done = 0; done < kRowsPerTick && item_index < equipList.size(); ++done) {
    fillRow(item_index);
    ++item_index;
    // The preselection is ticked once as many rows as the maximum are filled, and again after the
    // last row, because fillRow clears the tick of each row it fills.
    if (static_cast<int>(item_index) == SELECT_NUM) tickPreselection();
  }
  // stopSign lets this closing step run once per opening, although Update goes on being called
  // while the popup is shown.
  if (item_index >= equipList.size() && !stopSign) {
    stopSign = true;
    if (selectEquipList.size() <= item_index) tickPreselection();
  }
}

void EquipFireSelectView::fillRow(std::size_t index) {
  // Rows are filled in order, so the index is at most the row count; equal means that no row is
  // left to reuse.
  if (index == itemList.size()) {
    auto row = std::make_unique<EquipChangeItem>(ctx(), this, list_.get());
    row->showCheckBox([this](engine::CheckBox&, bool ticked, const GoodsPtr&) { onTick(ticked); });
    list_->addContentChild(row->getRoot());
    itemList.push_back(std::move(row));
  }
  EquipChangeItem& row = *itemList[index];
  row.setItemInfo(equipList[index]);
  row.onEnter();
  // A reused row may still have the tick or the hidden box of an earlier opening.
  row.getCheckBox().setVisible(true);
  row.getCheckBox().setSelected(false);
  row.setPetHaveVisible(equipList[index]->petId > 0);
  stackRows(itemList, *list_, kListHeight);
}

void EquipFireSelectView::tickPreselection() {
  if (untickAll_ || selectEquipList.empty()) return;
  for (const GoodsPtr& chosen : selectEquipList) {
    for (auto& row : itemList) {
      // Items are matched by id, and a hidden row or one without an item is passed over.
      if (!row->getRoot()->isVisible() || !row->getInfo() || row->getInfo()->id != chosen->id) continue;
      row->getCheckBox().setSelected(true);
      row->getCheckBox().setVisible(true);
      break;
    }
  }
  selectNum = static_cast<int>(selectEquipList.size());
  if (selectNum >= SELECT_NUM) showUntickedBoxes(false);
}

void EquipFireSelectView::onTick(bool ticked) {
  // With a maximum of 6, the sixth tick hides the unticked boxes and unticking one brings them
  // back. Ticked rows keep their box, so a choice can be undone.
  selectNum += ticked ? 1 : -1;
  showUntickedBoxes(selectNum < SELECT_NUM);
}

void EquipFireSelectView::showUntickedBoxes(bool shown) {
  for (auto& row : itemList)
    if (!row->getCheckBox().isSelected()) row->getCheckBox().setVisible(shown);
}

void EquipFireSelectView::confirm() {
  // Only rows filled on this opening count, and only items the bag still holds: a row not reached yet
  // keeps a tick and an item from an earlier opening, and an item may have gone since it was listed.
  BagController* bag = BagController::Instance(ctx());
  std::vector<GoodsPtr> ticked;
  for (std::size_t i = 0; i < item_index && i < itemList.size(); ++i) {
    const EquipChangeItem& row = *itemList[i];
    const GoodsPtr& item = row.getInfo();
    if (!row.getRoot()->isVisible() || !row.getCheckBox().isSelected() || !item) continue;
    if (bag == nullptr || bag->goodsById(item->id) == nullptr) continue;
    ticked.push_back(item);
  }
  selectEquipList = ticked;
  // The callback also gets an empty list when nothing is ticked. The popup closes after it
  // returns, so reopening the popup from inside the callback would not last.
  if (onConfirm_) onConfirm_(ticked);
  onExit();
}

}  // namespace client
