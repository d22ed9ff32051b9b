/*
 * Shows the controller's pets in a grid of tappable cells and sends the chosen ones as the
 * fighting line-up. setItemInfo rebuilds the grid and the choice from the model, and tap then
 * edits that choice locally. The server hears of it when confirm runs. Selection state lives in
 * three places that have to change together: the cell's mark, the selection_ map and selectNum_.
 */
#include "client/modules/pet/PetSelectView.h"

#include <algorithm>

#include "client/language/TextTables.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetItem.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"

namespace client {

PetSelectView::PetSelectView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kConfirm),
                                 [this](engine::Widget&, engine::TouchEventType) { confirm(); });
}

PetSelectView::~PetSelectView() = default;

void PetSelectView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

// Cells are reused between calls, so they are hidden and deselected before the current list is
// laid over them.
void PetSelectView::setItemInfo() {
  for (auto& cell : item_list) {
    cell->root()->setVisible(false);
    cell->setSelect(false);
  }
  selection_.clear();
  PetController& pets = PetController::getInstance(ctx());
  const std::vector<PetVo>& list = pets.model.pet_list;
  if (list.empty()) return;
  const std::vector<std::string>& fighting = pets.model.pet_fightId_list;
  selectNum_ = 0;
  engine::Node& holder = *child<engine::Node>(kCells);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (item_list.size() <= i) {
      item_list.push_back(std::make_unique<PetItem>(ctx()));
      holder.addChild(item_list.back()->root());
      // The click handler keeps this 1-based position for the cell's lifetime. That holds because
      // cells are added and dropped at the back, so a cell never moves to another index.
      const int index = static_cast<int>(i) + 1;
      item_list.back()->setClickFun([this, index](bool) { tap(index); });
    }
    PetItem& cell = *item_list[i];
    // For i = 5, column 1 and row 1 give x = 108 + 138 = 246 and y = 750 - 128 = 622.
    const int column = static_cast<int>(i) % kPerRow, row = static_cast<int>(i) / kPerRow;
    cell.root()->setPosition(kFirstX + kPitchX * static_cast<float>(column),
                             kFirstY - kPitchY * static_cast<float>(row));
    cell.setPetInfo(list[i]);
    cell.root()->setVisible(true);
    if (std::find(fighting.begin(), fighting.end(), list[i].uid) != fighting.end() &&
        selectNum_ < kMostFighting) {
      cell.setSelect(true);
      selection_[static_cast<int>(i) + 1] = list[i].key();
      ++selectNum_;
    }
  }
  while (item_list.size() > list.size()) {
    item_list.back()->root()->removeFromParent();
    item_list.pop_back();
  }
}

// A selected cell can be released even at the limit, because the deselect branch comes before the
// limit check.
void PetSelectView::tap(int index) {
  PetItem& cell = *item_list[static_cast<std::size_t>(index - 1)];
  if (!cell.getPetInfo()) return;
  if (cell.isSelected()) {
    cell.setSelect(false);
    selection_.erase(index);
    --selectNum_;
    return;
  }
  if (selectNum_ >= kMostFighting) {
    messageOf(ctx()).showMsg(std::string(textsOf(ctx()).text("pet_lang", "tips1").value_or("")));
    return;
  }
  cell.setSelect(true);
  selection_[index] = cell.getPetInfo()->key();
  ++selectNum_;
}

// Walking the map yields ascending cell positions, whatever the order of the taps.
void PetSelectView::confirm() {
  std::vector<PetKey> keys;
  for (const auto& [index, key] : selection_) keys.push_back(key);
  PetController::getInstance(ctx()).request22004(keys);
  onExit();
}

}  // namespace client
