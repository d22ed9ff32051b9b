/*
 * Shows the pets of PetController's model as a row of cells and the selected pet's potentials and
 * upgrade cost below it. initItems sorts the model's list, matches one cell to each pet by
 * position and passes the slot to petChangeHandler, which marks the cell and calls setPetInfo to
 * fill the texts and bars. select_ is a 1-based position into both the list and the cells, so the
 * two must stay in the same order. upgrade only sends a request; new values reach the screen when
 * PET_VO_UPDATE arrives for the selected pet.
 */
#include "client/modules/pet/PetUpgradeView.h"

#include <algorithm>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetEvents.h"
#include "client/modules/pet/PetItem.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
// The three tables are read with the same index in setPetInfo, so entry i of each must belong to
// the same potential.
constexpr ChildRef kAbilities[] = {PetUpgradeView::kAbility1, PetUpgradeView::kAbility2,
                                   PetUpgradeView::kAbility3, PetUpgradeView::kAbility4};
constexpr ChildRef kNums[] = {PetUpgradeView::kNum1, PetUpgradeView::kNum2, PetUpgradeView::kNum3,
                              PetUpgradeView::kNum4};
constexpr ChildRef kBars[] = {PetUpgradeView::kBar1, PetUpgradeView::kBar2, PetUpgradeView::kBar3,
                              PetUpgradeView::kBar4};
}  // namespace

PetUpgradeView::PetUpgradeView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kUpgrade),
                                 [this](engine::Widget&, engine::TouchEventType) { upgrade(); });
  pieceIcon_ = std::make_unique<GoodsItem>(ctx);
  pieceIcon_->setGoodsImg(kPieceIconId);
  child<engine::Node>(kPieceIcon)->addChild(pieceIcon_->root);
  bindings_ += PetController::getInstance(ctx).petDispatcher.bind(
      PetEventType::PET_VO_UPDATE, [this](const PetVo& pet) {
        std::vector<PetVo>& list = pets();
        // A select_ of 0 wraps to the largest size_t here, so the single size test below also
        // rejects it.
        const std::size_t at = static_cast<std::size_t>(select_ - 1);
        if (at >= list.size() || list[at].uid != pet.uid) return;
        list[at] = pet;
        setPetInfo(pet);
      });
  // The constructor enters the screen itself, so a caller calls onEnter only when it reopens an
  // existing view.
  onEnter();
}

PetUpgradeView::~PetUpgradeView() = default;

std::vector<PetVo>& PetUpgradeView::pets() const { return PetController::getInstance(ctx()).model.pet_list; }

void PetUpgradeView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

// With no pets it stops after hiding the cells; select_ and the texts keep their former values.
void PetUpgradeView::initItems(int slot) {
  for (auto& cell : item_list) {
    cell->root()->setVisible(false);
    cell->setSelect(false);
  }
  PetController& controller = PetController::getInstance(ctx());
  if (pets().empty()) return;
  // Sorting comes before the cells are filled because a click is resolved by position in this
  // list.
  controller.sortFightingFirst();
  const std::vector<PetVo>& list = pets();
  auto scroll = child<engine::ScrollView>(kList);
  // Four pets need 78 * 2 + 138 * 3 = 570, exactly the minimum width; a fifth widens the row to
  // 708.
  scroll->setInnerContainerSize(
      {std::max(kListMinWidth, kFirstCellX * 2 + kCellPitch * static_cast<float>(list.size() - 1)),
       kListHeight});
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (item_list.size() <= i) {
      item_list.push_back(std::make_unique<PetItem>(ctx()));
      scroll->addContentChild(item_list.back()->root());
      // The index is bound once, when the cell is made. It stays right because cells are added and
      // removed only at the end.
      const int index = static_cast<int>(i) + 1;
      item_list.back()->setClickFun([this, index](bool) { petChangeHandler(index); });
    }
    item_list[i]->root()->setPosition(kFirstCellX + kCellPitch * static_cast<float>(i), kCellY);
    item_list[i]->setPetInfo(list[i]);
    item_list[i]->root()->setVisible(true);
  }
  // The scroll view was given the cell's root, so the root is detached before its PetItem is
  // dropped.
  while (item_list.size() > list.size()) {
    item_list.back()->root()->removeFromParent();
    item_list.pop_back();
  }
  select_ = slot;
  petChangeHandler(slot);
}

void PetUpgradeView::petChangeHandler(int index) {
  const std::vector<PetVo>& list = pets();
  if (index < 1 || index > static_cast<int>(list.size()) || index > static_cast<int>(item_list.size()))
    return;
  // Clearing the old mark before setting the new one keeps a cell marked when it is clicked again.
  if (select_ >= 1 && select_ <= static_cast<int>(item_list.size()))
    item_list[static_cast<std::size_t>(select_ - 1)]->setSelect(false);
  item_list[static_cast<std::size_t>(index - 1)]->setSelect(true);
  select_ = index;
  setPetInfo(list[static_cast<std::size_t>(index - 1)]);
}

void PetUpgradeView::setPetInfo(const PetVo& pet) {
  info_ = pet;
  prop_ = PetUtils::getSpecialProp(pet);
  for (std::size_t i = 0; i < 4; ++i) {
    const bool has = i < prop_.size();
    auto name = child<engine::Label>(kAbilities[i]);
    name->setString(has ? prop_[i].name : "");
    name->setTextColor(ColorUtils::engineColor(pet.color));
    child<engine::Label>(kNums[i])->setString(has ? std::to_string(prop_[i].percent) + "%" : "");
    child<engine::LoadingBar>(kBars[i])->setPercent(has ? static_cast<float>(prop_[i].percent) : 0);
  }
  PetController& controller = PetController::getInstance(ctx());
  // The pet's own piece count is used only while the model has none; after that the model's count
  // is shown.
  if (!controller.model.pet_piece) controller.model.pet_piece = pet.pet_piece;
  // Colour 3 costs 15 pieces; a colour of 0 or less is priced as colour 1, which gives 5.
  const int cost = (pet.color > 0 ? pet.color : 1) * kPiecesPerColor;
  child<engine::Label>(kCost)->setString(fillText(textsOf(ctx()).entry("pet_lang", "upgrade", 2).value_or(""),
                                                  cost, *controller.model.pet_piece));
}

void PetUpgradeView::upgrade() {
  if (info_) PetController::getInstance(ctx()).request22003(info_->key());
}

std::string PetUpgradeView::costText() const { return child<engine::Label>(kCost)->text(); }

// potential runs from 1 to 4 and is not checked.
std::string PetUpgradeView::percentText(int potential) const {
  return child<engine::Label>(kNums[static_cast<std::size_t>(potential - 1)])->text();
}

}  // namespace client
