/*
 * Draws the guild list into reusable rows and turns button presses into controller requests.
 * setItemInfo puts guild i into row i, asking rowAt for rows that do not exist yet; rows left over
 * from a longer list are hidden and kept. A join button finds its guild through the row's index at
 * the moment of the press, so it follows whatever list was set last. Search and creation go to one
 * window, made on first use.
 */
#include "client/modules/guild/GuildListView.h"

#include <algorithm>

#include "client/common/Alert.h"
#include "client/core/ClientInfo.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

namespace client {
GuildListView::GuildListView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  loadLayout(kLayout);
  list_ = child<engine::ScrollView>(kList);
  for (int i = 1; i <= 3; ++i) {
    // The loop number is also the index given to btnHandler: 1 refreshes, 2 searches, 3 creates.
    const ChildRef& ref = i == 1 ? kRefresh : i == 2 ? kSearch : kCreate;
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(ref),
                                   [this, i](engine::Widget&, engine::TouchEventType) { btnHandler(i); });
  }
}

GuildListView::~GuildListView() = default;

// Appends rows until index i exists. The returned reference holds only until the next growth,
// because push_back may move the vector's elements.
GuildListView::Row& GuildListView::rowAt(std::size_t i) {
  while (item_list.size() <= i) {
    Row row;
    row.node = loadPart(kRowLayout);
    child<engine::Widget>(*row.node, kRowPanel)->setSwallowTouches(false);
    // The button captures the row's index and not its address, which a later push_back could make
    // stale.
    const std::size_t at = item_list.size();
    uiToolsOf(ctx()).initButtonEvent(
        *child<engine::Button>(*row.node, kRowJoin), [this, at](engine::Widget&, engine::TouchEventType) {
          if (at >= item_list.size() || !item_list[at].info) return;
          // The record is copied, so the confirmation joins the guild that was asked about even if
          // the list is refilled meanwhile.
          GuildListVo guild = *item_list[at].info;
          AlertOptions ask;
          ask.content = std::string(kJoinAsk);
          ClientContext& c = ctx();
          ask.confirm = [&c, guild] { GuildController::getInstance(c).request18016(guild); };
          alertOf(ctx()).showAlert(std::move(ask));
        });
    list_->addContentChild(row.node);
    item_list.push_back(std::move(row));
  }
  return item_list[i];
}

void GuildListView::setItemInfo(const std::vector<GuildListVo>& list) {
  // Three guilds need 3 * 68 = 204, which is raised to the minimum of 530; ten guilds give 680.
  const float height = std::max(kMinHeight, kRowHeight * static_cast<float>(list.size()));
  list_->setInnerContainerSize({kWidth, height});
  for (Row& row : item_list) row.node->setVisible(false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Row& row = rowAt(i);
    const GuildListVo& guild = list[i];
    row.info = guild;
    // Positions count up from the bottom, so the first guild gets the largest y: with ten guilds
    // the first row sits at 680 - 68 + 4 = 616 and the last at 4.
    row.node->setPosition(0, height - kRowHeight * static_cast<float>(i + 1) + 4);
    child<engine::Label>(*row.node, kRowLv)->setString("Lv." + std::to_string(guild.guildLv));
    child<engine::Label>(*row.node, kRowId)->setString(std::to_string(guild.guildId));
    child<engine::Label>(*row.node, kRowName)->setString(guild.guildName);
    child<engine::Label>(*row.node, kRowPeople)
        ->setString(std::to_string(guild.guildPeopleNum) + "/" + std::to_string(guild.guildPeopleMax));
    row.node->setVisible(true);
  }
  // Hidden rows lose their record, which makes their join handler return early.
  for (std::size_t i = list.size(); i < item_list.size(); ++i) item_list[i].info.reset();
}

void GuildListView::btnHandler(int index) {
  if (index == 1) {
    const double now = infoOf(ctx()).now_time;
    // time is empty until the first refresh, so that one passes. After a refresh at 10, a press at
    // 13 is refused and leaves time at 10; a press at 14 goes through.
    if (time && now - *time < kRefreshSeconds) return messageOf(ctx()).showMsg(kCooling);
    UITools::btnShowCD(*child<engine::Button>(kRefresh), static_cast<int>(kRefreshSeconds));
    time = now;
    GuildController::getInstance(ctx()).request18001();
    return;
  }
  if (!searchOrCreateView) searchOrCreateView = std::make_unique<GuildCreateOrSearchView>(ctx());
  // Button 2 becomes kind 1, the search; button 3 becomes kind 2, the creation.
  searchOrCreateView->refresh(index == 2 ? 1 : 2);
}

void GuildListView::deleteAll() {
  // The window attached its own root outside this pane, so removing the pane's root would not take
  // it along. It has to be detached before the pointer is reset.
  if (searchOrCreateView) searchOrCreateView->deleteAll();
  searchOrCreateView.reset();
  root()->removeFromParent();
}

}  // namespace client
