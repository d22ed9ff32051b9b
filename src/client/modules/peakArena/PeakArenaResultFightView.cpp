/*
 * Lists logged fights in reusable rows and leads from each to its replay or to either player's
 * details. updateView copies every PeakLogRow into an Item, and drawItem writes it to the row's
 * widgets; the touch handlers set up by itemAt read that copy later, when tapped. Rows are only
 * hidden, never removed, so the list keeps as many Items as its longest log needed. Both buttons
 * of the frame leave through back.
 */
#include "client/modules/peakArena/PeakArenaResultFightView.h"

#include "client/language/TextFormat.h"
#include "client/modules/peakArena/PeakArenaController.h"
#include "client/modules/peakArena/PeakArenaWords.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr const char* kWinImage = "teambattle/res/win.png";
constexpr const char* kLoseImage = "teambattle/res/lose.png";

// Side 2 is the player's when the role key is side 2's; a name is no identity (names repeat across servers).
bool ownIsSide2(const PeakLogRow& row, const RoleVo* role) {
  // Without a main role the answer is false, and drawItem then takes side 1 as the own side.
  return role != nullptr && row.roleID2 == role->id && row.serverID2 == role->server_id &&
         row.platID2 == role->plat_id;
}

}  // namespace

// The root starts hidden because onEnter returns early on a visible root; otherwise the first
// entry would skip its animation.
PeakArenaResultFightView::PeakArenaResultFightView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiGroup(root);
  root->setVisible(false);
  engine::Node& panel = *child<engine::Node>(kPanel);
  scroll_ = child<engine::ScrollView>(panel, kScroll);
  for (const ChildRef& button : {kReturn, kClose})
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(panel, button),
                                   [this](engine::Widget&, engine::TouchEventType) { back(); });
}

void PeakArenaResultFightView::onEnter() {
  if (root()->isVisible()) return;
  root()->setVisible(true);
  UITools::showAnimate(*root());
}

void PeakArenaResultFightView::onExit() { root()->setVisible(false); }

// onExit alone only hides this view; the way back to the arena also needs the controller's
// onEnter.
void PeakArenaResultFightView::back() {
  PeakArenaController::getInstance(ctx()).onEnter();
  onExit();
}

engine::Button& PeakArenaResultFightView::viewButton(const Item& item) const {
  return *child<engine::Button>(*item.node, kView);
}

// Rows are placed by their lower edge, hence i + 1: 3 rows get the least height of 700 and sit at
// 630, 560 and 490, while 12 rows get 840 and the last one sits at 0.
void PeakArenaResultFightView::updateView(const std::vector<PeakLogRow>& list) {
  const float height = std::max(kLeastHeight, kRowHeight * static_cast<float>(list.size()));
  scroll_->setInnerContainerSize({kWidth, height});
  // Hiding all rows first keeps leftovers of a longer earlier list from showing below a shorter
  // one.
  for (const auto& item : itemList_) item->node->setVisible(false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Item& item = itemAt(i);
    item.node->setPosition(6, height - kRowHeight * static_cast<float>(i + 1));
    item.fightVo = list[i];
    drawItem(item);
    item.node->setVisible(true);
  }
  child<engine::Node>(kMark)->setVisible(list.empty());
}

// Builds rows up to the index and returns that one. The vector holds pointers, so neither the
// returned reference nor the raw pointers in the handlers break when it grows. The handlers also
// keep a reference to the controller, which must outlive the rows.
PeakArenaResultFightView::Item& PeakArenaResultFightView::itemAt(std::size_t index) {
  while (itemList_.size() <= index) {
    auto item = std::make_unique<Item>();
    item->node = loadPart(kItemLayout);
    scroll_->addContentChild(item->node);
    Item* raw = item.get();
    PeakArenaController& controller = PeakArenaController::getInstance(ctx());
    const UITools& tools = uiToolsOf(ctx());
    tools.initButtonEvent(
        *child<engine::Button>(*item->node, kView),
        [raw, &controller](engine::Widget&, auto) { controller.viewFightLog(raw->fightVo.key); });
    tools.initButtonEvent2(
        *child<engine::Widget>(*item->node, kLayer1), [raw, &controller](engine::Widget&, auto) {
          controller.getRoleDetailVo(raw->fightVo.roleID1, raw->fightVo.serverID1, raw->fightVo.platID1);
        });
    tools.initButtonEvent2(
        *child<engine::Widget>(*item->node, kLayer2), [raw, &controller](engine::Widget&, auto) {
          controller.getRoleDetailVo(raw->fightVo.roleID2, raw->fightVo.serverID2, raw->fightVo.platID2);
        });
    itemList_.push_back(std::move(item));
  }
  return *itemList_[index];
}

void PeakArenaResultFightView::drawItem(Item& item) {
  const PeakLogRow& row = item.fightVo;
  engine::Node& node = *item.node;
  // Each name is coloured by its own side's status: 2 for a win, 6 otherwise.
  auto name = [&](const ChildRef& ref, const std::string& text, int status) {
    auto label = child<engine::Label>(node, ref);
    label->setString(text);
    label->setTextColor(ColorUtils::engineColor(status == 1 ? 2 : 6));
  };
  name(kName1, row.name1, row.status1);
  name(kName2, row.name2, row.status2);
  auto sign1 = child<engine::ImageView>(node, kSign1);
  auto sign2 = child<engine::ImageView>(node, kSign2);
  sign1->setVisible(true);
  sign2->setVisible(true);
  // Both signs follow status1, so they are always opposite: 1 gives win and lose, any other value
  // lose and win.
  sign1->loadTexture(row.status1 == 1 ? kWinImage : kLoseImage);
  sign2->loadTexture(row.status1 == 1 ? kLoseImage : kWinImage);
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  // The button shows the change from the player's point of view: if the player is side 2 and
  // score2 is -8, it reads -8 whatever score1 holds.
  const bool side2 = ownIsSide2(row, role ? &*role : nullptr);
  const int change = side2 ? row.score2 : row.score1;
  const int status = side2 ? row.status2 : row.status1;
  engine::Button& view = *child<engine::Button>(node, kView);
  // A negative number brings its own minus, so only the others get a sign: 15 becomes +15 and 0
  // becomes +0. The colour follows the own side's status, not the sign of the change.
  view.setTitleText(fillText(PeakArenaWords::kScoreChange, (change < 0 ? "" : "+") + std::to_string(change)));
  view.setTitleColor(ColorUtils::engineColor(status == 1 ? 2 : 6));
}

}  // namespace client
