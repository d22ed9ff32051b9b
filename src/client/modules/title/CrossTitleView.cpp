/*
 * Shows the seats of the cross-server titles as a scrolling list. onEnter shows the window and
 * asks for the seats; the answer reaches fill through TitleController, which sorts it first. fill
 * rebuilds the rows from nothing, keeping rows_ and seats_ in step, so that a row's index finds
 * its seat when it is tapped.
 */
#include "client/modules/title/CrossTitleView.h"

#include <algorithm>

#include "client/language/TextTables.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/title/TitleController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {

// The words of title `type`'s plate: its name in the role's title list, else a plain "跨服称号".
std::string CrossTitleView::titleName(int type) const {
  // This list is filled by the 33000 answer, which this window does not ask for, so it can still
  // be empty here and the plain words are used.
  for (const TitleRow& title : TitleController::getInstance(ctx()).model.titles)
    if (title.type == type && !title.name.empty()) return title.name;
  return "跨服称号";
}

CrossTitleView::CrossTitleView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiUpGroup(root);
  UITools::alignCenter(*root);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  // Stays hidden until onEnter, which the controller calls right after making the window.
  root->setVisible(false);
}

void CrossTitleView::onEnter() {
  UITools::showAnimate(*root());
  BaseView::onEnter();
  TitleController::getInstance(ctx()).request30174();
}

void CrossTitleView::onExit() {
  for (auto& row : rows_) row->removeFromParent();
  rows_.clear();
  // With no seats left, tapRow turns down any index until the next fill.
  seats_.clear();
  BaseView::onExit();
}

void CrossTitleView::fill(const std::vector<CrossTitleSeat>& seats) {
  // Old rows go first, so a repeated answer replaces the list instead of adding to it.
  for (auto& row : rows_) row->removeFromParent();
  rows_.clear();
  seats_.assign(seats.begin(),
                seats.begin() + static_cast<std::ptrdiff_t>(std::min(seats.size(), kMostRows)));
  auto scroll = child<engine::ScrollView>(kScroll);
  // Never lower than the visible area, so a short list still starts at the top edge.
  float height = std::max(scroll->contentSize().height, kRowSpacing * static_cast<float>(seats_.size()));
  scroll->setInnerContainerSize({scroll->contentSize().width, height});
  std::string how(textsOf(ctx()).text("title_lang", "content1").value_or("获取途径："));
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    const CrossTitleSeat& seat = seats_[i];
    engine::NodePtr row = loadPart(kItemLayout);
    auto plate = child<engine::Sprite>(*row, kTitle);
    plate->setTexture("icon/title/title" + std::to_string(seat.title_id) + ".png");
    plate->setArtLook(engine::captionLook(titleName(seat.title_id)));
    child<engine::Label>(*row, kDesc)->setString(how + seat.desc);
    bool vacant = seat.is_empty();
    child<engine::Label>(*row, kName)->setString(vacant ? std::string("空缺中") : seat.name);
    child<engine::Sprite>(*row, kHead)
        ->setTexture(vacant ? std::string("bag/res/question.png")
                            : "icon/head/role/role" + std::to_string(seat.job) + ".png");
    // The index is captured rather than the seat, as seats_ is replaced by the next fill.
    uiToolsOf(ctx()).initButtonEvent(*child<engine::Button>(*row, kButton),
                                     [this, i](engine::Widget&, engine::TouchEventType) { tapRow(i); });
    // Rows are placed downwards from the top: with a height of 500, the first three sit at 370,
    // 240 and 110.
    row->setPosition(0, height - kRowSpacing * static_cast<float>(i + 1));
    scroll->addContentChild(row);
    rows_.push_back(row);
  }
  scroll->jumpToTop();
}

void CrossTitleView::tapRow(std::size_t index) {
  if (index >= seats_.size()) return;
  const CrossTitleSeat& seat = seats_[index];
  // A vacant seat has no holder to look at.
  if (seat.is_empty()) return;
  RoleController::getInstance(ctx()).request13004(seat.role_id, seat.server_id, seat.plat_id);
}

}  // namespace client
