/*
 * Runs the single wash of one item: the locked lines go out with a request, and the answer is
 * shown beside the item's own lines until the player takes it or washes again. setInfo() loads the
 * item, wash() stores the locks and sends, onWashed() fills the result column and sets type and
 * washUp, and take() does nothing until type is set. The answers come through bindings that last
 * as long as the object, so they are handled while the screen is hidden too.
 */
#include "client/modules/bag/EquipWashView.h"

#include "client/ContextPlatform.h"
#include "client/config/Config.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/EquipTexts.h"
#include "client/modules/bag/EquipWashView2.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/bag/WashDifference.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {

EquipWashView::EquipWashView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  auto panel = child<engine::Widget>(kPanel);
  cell_ = std::make_unique<GoodsItem>(ctx);
  cell_->getRoot().setPosition(114, 786);
  panel->addChild(cell_->root, 1);
  selfEquip = std::make_unique<WashInfo>(ctx);
  selfEquip->setCheckBoxShow();
  selfEquip->getRoot()->setPosition(80, 606);
  panel->addChild(selfEquip->getRoot(), 1);
  newEquip = std::make_unique<WashInfo>(ctx);
  newEquip->getRoot()->setPosition(400, 606);
  newEquip->getRoot()->setVisible(false);
  panel->addChild(newEquip->getRoot(), 1);
  difference_ = child<engine::Label>(kDifference);
  // Button numbers start at 1 and the array at 0; the lambda copies n, so slot 4 calls press(5).
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = child<engine::Button>(kButtons[i]);
    int n = static_cast<int>(i) + 1;
    uiToolsOf(ctx).initButtonEvent(*buttons_[i],
                                   [this, n](engine::Widget&, engine::TouchEventType) { press(n); });
  }
  EventSystem& events = BagController::getInstance(ctx).bagEventDispatcher;
  bindings_ += events.bind(BagEventType::EQUIP_WASH,
                           [this](const WashResults& results) { onWashed(washGroupsOf(results)); });
  bindings_ += events.bind(BagEventType::EQUIP_WASH_CONFIRM, [this](const GoodsPtr& item) { onTaken(item); });
  // These calls dereference the buttons and difference_, so they have to follow the code that
  // fills them.
  choiceMode(true);
  resetResult();
  onEnter();
}

void EquipWashView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

void EquipWashView::onExit() {
  ScreenBase::onExit();
  askWornAndBagLists(ctx());
}

// Calls the base onExit() directly, because this class's own onExit() would also request the
// lists. wash2 is null until the five-fold screen has been opened.
void EquipWashView::hide() {
  ScreenBase::onExit();
  if (wash2) wash2->hide();
}

void EquipWashView::choiceMode(bool choice) {
  for (int n : {1, 2, 3}) button(n).setVisible(!choice);
  for (int n : {5, 6}) button(n).setVisible(choice);
}

// The arrows are not made before the first result, so both pointers passed here can be null.
void EquipWashView::resetResult() {
  resetWashDifference(ctx(), *difference_, upArrow_.get(), downArrow_.get());
  washUp = false;
}

void EquipWashView::setInfo(const GoodsPtr& item, bool fresh, int itemLocation) {
  location = itemLocation;
  for (auto& line : titles_) line->setString("");
  selfEquip->refresh();
  if (fresh) choiceMode(true);
  // A call that is not fresh drops the old result if the last wash was sent with an empty lock
  // list. With locks, or before any wash, when lockArr holds no list at all, the icon and the
  // result column stay as they are.
  if (fresh || (lockArr && lockArr->empty())) {
    cell_->setGoodsInfo(item);
    newEquip->refresh();
    resetResult();
    type = false;
  }
  selfEquipInfo = item;
  if (!item) return;
  selfEquip->setWashInfo(washLinesOf(*item));
  showTitles(*item);
}

void EquipWashView::showTitles(const GoodsVo& item) {
  std::vector<EquipTextLine> lines;
  if (const config::Goods* row = configOf(ctx()).Goods().row(item.type_id)) {
    lines.push_back(EquipTexts::title(ctx(), item, *row));
    // petInfo is read here, so setPetInfo() has to run before setInfo() for the pet's job to
    // count.
    if (auto career =
            EquipTexts::career(ctx(), *row, petInfo ? std::optional<int>(petInfo->pet_job) : std::nullopt))
      lines.push_back(*career);
  }
  lines.push_back(EquipTexts::score(ctx(), item));
  for (int kind : {GoodsUtils::GoodsMainProp, GoodsUtils::GoodsSecondProp}) {
    for (const GoodsProp& entry : item.propsOf(kind))
      lines.push_back({EquipTexts::prop(entry.type, entry.value), 1});
  }
  auto panel = child<engine::Widget>(kPanel);
  // Labels are reused between items and added one at a time, at y = 816, 792, 768 and so on.
  // Surplus ones stay blank because setInfo() has cleared them.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == titles_.size()) {
      auto label = engine::Label::create(directorOf(ctx()).metrics(), "", 20);
      label->setAnchorPoint({0, 0.5f});
      label->setPosition(kTitleX, kTitleTop - kLineHeight * static_cast<float>(i));
      panel->addChild(label, 1);
      titles_.push_back(label);
    }
    titles_[i]->setFontSize(i == 0 ? 22 : 20);
    titles_[i]->setString(lines[i].text);
    titles_[i]->setTextColor(ColorUtils::engineColor(lines[i].color));
  }
}

void EquipWashView::press(int n) {
  switch (n) {
    case 1:
      askBeforeWash(ctx(), washUp, "washContent1", [this] { wash(); });
      break;
    case 2:
      take();
      break;
    case 3:
      choiceMode(true);
      break;
    case 4:
      askBeforeWash(ctx(), washUp, "washContent3", [this] { close(); });
      break;
    case 5:
      choiceMode(false);
      break;
    case 6:
      openFiveFold();
      break;
    default:
      break;
  }
}

void EquipWashView::wash() {
  if (!selfEquipInfo) return;
  // Stored before sending, since setInfo() checks these locks when the taken item comes back.
  lockArr = selfEquip->getCheckBoxPropType();
  BagController::getInstance(ctx()).request16030(washRequest(*selfEquipInfo, *lockArr, 1));
}

void EquipWashView::take() {
  if (!type || !selfEquipInfo) return;
  // The id is copied, so the request names the item shown at the press even if another is set
  // meanwhile.
  int id = selfEquipInfo->id;
  askBeforeWash(ctx(), !washUp, "washContent2",
                [this, id] { BagController::getInstance(ctx()).request16031(id, 1); });
}

void EquipWashView::close() { onExit(); }

void EquipWashView::openFiveFold() {
  // The constructor already calls onEnter(), so just a reused screen needs it here.
  if (!wash2)
    wash2 = std::make_unique<EquipWashView2>(ctx());
  else
    wash2->onEnter();
  wash2->setInfo(selfEquipInfo, true, location);
}

void EquipWashView::onWashed(const std::map<int, WashEntries>& groups) {
  // One group is a single wash; an answer with more groups is handled by the five-fold screen.
  if (groups.size() != 1 || !selfEquipInfo) return;
  const WashEntries& result = groups.begin()->second;
  newEquip->setWashInfo(result);
  newEquip->getRoot()->setVisible(true);
  if (!upArrow_) {
    auto panel = child<engine::Widget>(kPanel);
    engine::Vec2 at = difference_->position();
    upArrow_ = engine::Sprite::create(directorOf(ctx()).resources(), "bag/res/green_up.png");
    downArrow_ = engine::Sprite::create(directorOf(ctx()).resources(), "bag/res/red_down.png");
    for (auto& arrow : {upArrow_, downArrow_}) {
      if (arrow->contentSize().width <= 0) arrow->setContentSize({24, 30});
      arrow->setPosition(at.x - 20, at.y);
      arrow->setVisible(false);
      panel->addChild(arrow, 1);
    }
  }
  WashDifference difference =
      showWashDifference(ctx(), washScore(result), washScore(washLinesOf(*selfEquipInfo)), *difference_,
                         upArrow_.get(), downArrow_.get());
  washUp = difference.up;
  type = true;
}

void EquipWashView::onTaken(const GoodsPtr& item) {
  if (!item) return;
  // setInfo() keeps the result when locks were used, so it is cleared below in either case.
  setInfo(item, false, location);
  resetResult();
  type = false;
}

}  // namespace client
