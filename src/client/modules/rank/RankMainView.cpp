/*
 * Shows the leader of each ranking kind as a row in a scroll list. Entering the screen asks for
 * the leaders, and the rows are filled later, when RANK_ALL_LIST fires and initItems reads the
 * controller's model. Rows are made on demand and then reused: a redraw hides them all, refills as
 * many as the list needs and shows those again. Touch handlers look up their row by position when
 * touched, so they act on its latest leader.
 */
#include "client/modules/rank/RankMainView.h"

#include <algorithm>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/rank/RankController.h"
#include "client/modules/rank/RankEventType.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {

RankMainView::RankMainView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiGroup(root);
  scroll_ = child<engine::ScrollView>(kScroll);
  child<engine::Label>(kLine)->setString(
      std::string(textsOf(ctx).text("rank_lang", "mainContent2").value_or("")));
  // Bound before onEnter sends the request, so the listener is in place when the answer comes.
  bindings_ += RankController::getInstance(ctx).rankDispatcher.bind(RankEventType::RANK_ALL_LIST,
                                                                    [this] { initItems(); });
  onEnter();
}

void RankMainView::onEnter() {
  BaseView::onEnter();
  RoleController* role = RoleController::Instance(ctx());
  // Without a role controller or a main role yet, the picture of job 1 is used.
  int job = role && role->model.mainRole ? role->model.mainRole->job : 1;
  child<engine::ImageView>(kJob)->loadTexture("commonUI/res/role" + std::to_string(job) + ".png");
  RankController::getInstance(ctx()).request23001();
}

// Adds rows until the index exists. The returned reference lasts only until the next row is added,
// since item_list may then move its items.
RankMainView::Item& RankMainView::itemAt(std::size_t index) {
  while (item_list.size() <= index) {
    Item item;
    item.node = loadPart(kItemLayout);
    // The handlers capture this number by value. A reference to the item would dangle once the
    // vector grows.
    std::size_t position = item_list.size();
    UITools& tools = uiToolsOf(ctx());
    auto head = child<engine::Widget>(*item.node, kRowHead);
    head->setTouchEnabled(true);
    tools.initButtonEvent2(*head, [this, position](engine::Widget&, engine::TouchEventType) {
      const RankAllVo& leader = item_list[position].info;
      RoleController::getInstance(ctx()).request13004(leader.id, leader.server_id, leader.plat_id);
    });
    tools.initButtonEvent(*child<engine::Button>(*item.node, kRowButton),
                          [this, position](engine::Widget& button, engine::TouchEventType) {
                            // Ignores a button that is scrolled out of the visible area.
                            if (!UITools::isInScroll(*scroll_, button)) return;
                            RankController::getInstance(ctx()).initMoreView(item_list[position].info);
                          });
    // Until filled a row reads the captions of kind 1.
    std::string leader(textsOf(ctx()).entry("rank_lang", "mainItemContent1", 1).value_or("%s"));
    std::string figure(textsOf(ctx()).entry("rank_lang", "mainItemContent2", 1).value_or("%s"));
    child<engine::Label>(*item.node, kRowLeader)->setString(fillText(leader, "--"));
    child<engine::Label>(*item.node, kRowFigure)->setString(fillText(figure, "--"));
    item_list.push_back(std::move(item));
  }
  return item_list[index];
}

void RankMainView::setItemInfo(Item& item, const RankAllVo& leader) {
  item.info = leader;
  const TextTables& texts = textsOf(ctx());
  // The captions are looked up by ranking kind; if a text is missing, the "%s" fallback shows the
  // bare value.
  std::string leaderText(texts.entry("rank_lang", "mainItemContent1", leader.type).value_or("%s"));
  std::string figureText(texts.entry("rank_lang", "mainItemContent2", leader.type).value_or("%s"));
  child<engine::Label>(*item.node, kRowLeader)->setString(fillText(leaderText, leader.name));
  child<engine::Label>(*item.node, kRowFigure)->setString(fillText(figureText, leader.num));
  child<engine::Sprite>(*item.node, kRowHeadPicture)
      ->setTexture("icon/head/role/role" + std::to_string(leader.career) + ".png");
  auto kind = child<engine::Sprite>(*item.node, kRowKind);
  kind->setTexture("rank/res/pic" + std::to_string(leader.type) + ".png");
  // The kind's picture carries the ranking's name.
  kind->setArtLook(
      engine::captionLook(std::string(texts.entry("rank_lang", "moreContent1", leader.type).value_or(""))));
  kind->setVisible(true);
}

void RankMainView::initItems() {
  const auto& list = RankController::getInstance(ctx()).model.rankAllList;
  // Before the first answer there is no list, which counts as zero rows and leaves them all
  // hidden.
  std::size_t count = list ? std::min(list->size(), kMostRows) : 0;
  engine::Size inner = scroll_->innerContainerSize();
  float needed = kRowHeight * static_cast<float>(count);
  // The content area grows when needed but does not shrink here: seven rows need 7 * 158 = 1106.
  if (inner.height < needed) scroll_->setInnerContainerSize({inner.width, needed});
  float top = scroll_->innerContainerSize().height;
  for (Item& item : item_list) item.node->setVisible(false);
  for (std::size_t i = 0; i < count; ++i) {
    // Must be read before itemAt, which lengthens item_list. It makes sure a row is added to the
    // scroll view once, when it is made.
    bool fresh = i >= item_list.size();
    Item& item = itemAt(i);
    if (fresh) {
      // Rows run downwards from the top edge: row 0 sits at top, row 2 at top - 316.
      item.node->setPosition(6, top - kRowHeight * static_cast<float>(i));
      scroll_->addContentChild(item.node);
    }
    setItemInfo(item, (*list)[i]);
    item.node->setVisible(true);
  }
}

}  // namespace client
