/*
 * Turns the beast's damage ranking held in the guild controller's model into a scrolling list of
 * rows. The view's constructor loads the layout, binds the GUILD_BOSS_INFO event and then enters
 * at once, which sends request18030; the answer reaches fill() through that event. Rows are made
 * on demand, reused by later fills, hidden when spare and dropped on exit.
 */
#include "client/modules/guild/GuildAttView.h"

#include <algorithm>

#include "client/language/TextTables.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {

GuildAttItem::GuildAttItem(ClientContext& ctx) : ScreenBase(ctx, kChildren) { loadLayout(kLayout); }

void GuildAttItem::setItemInfo(int rank, const std::string& name, int share) {
  child<engine::Label>(kText[0])->setString(std::to_string(rank));
  child<engine::Label>(kText[1])->setString(name);
  child<engine::Label>(kText[2])->setString(std::to_string(share) + "%");
}

std::string GuildAttItem::column(int i) const { return child<engine::Label>(kText[i - 1])->text(); }

// Binding comes before onEnter() because onEnter() sends the request whose answer fill() waits
// for.
GuildAttView::GuildAttView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  list_ = child<engine::ScrollView>(kList);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  bindings_ += GuildController::getInstance(ctx).guildDispatcher.bind(GuildEventType::GUILD_BOSS_INFO,
                                                                      [this] { fill(); });
  onEnter();
}

GuildAttView::~GuildAttView() = default;

void GuildAttView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
  GuildController::getInstance(ctx()).request18030();
}

// Each row's node is taken out of the list before its item is destroyed, so a later fill() starts
// again with no rows.
void GuildAttView::onExit() {
  BaseView::onExit();
  for (auto& row : rows_) row->root()->removeFromParent();
  rows_.clear();
}

void GuildAttView::fill() {
  const auto& boss = GuildController::getInstance(ctx()).model.bossVo;
  if (!boss) return;
  child<engine::Label>(kTitle)->setString(std::string(textsOf(ctx()).label("guild_lang", "title_name", 1)));
  // The rows follow ranks 1, 2, 3 ...: a rank the answer skips or repeats takes the entry read last for it.
  std::vector<const GuildBossRank*> byRank(boss->att_array.size(), nullptr);
  // Entries with ranks 1, 3, 3 give three slots: the first entry, an empty one, and the later of
  // the two rank 3 entries. The bounds test drops ranks below 1 or above the entry count before
  // they can index the vector.
  for (const GuildBossRank& entry : boss->att_array)
    if (entry.rank >= 1 && static_cast<std::size_t>(entry.rank) <= byRank.size())
      byRank[entry.rank - 1] = &entry;
  const std::size_t n = byRank.size();
  // Three rows need 180, so the height stays 700; twelve need 720, and only such a list, taller
  // than the minimum, is moved to its top.
  const float height = std::max(kMinHeight, kRowHeight * static_cast<float>(n));
  list_->setInnerContainerSize({kWidth, height});
  if (height > kMinHeight) list_->jumpToTop();
  for (std::size_t i = 0; i < n; ++i) {
    if (i == rows_.size()) {
      rows_.push_back(std::make_unique<GuildAttItem>(ctx()));
      list_->addContentChild(rows_.back()->root());
    }
    const GuildBossRank* entry = byRank[i];
    rows_[i]->setItemInfo(static_cast<int>(i + 1), entry ? entry->name : "", entry ? entry->share : 0);
    // Positions count up from the bottom: with a height of 700, rank 1 stands at 640 and rank 2 at
    // 580.
    rows_[i]->root()->setPosition(0, height - kRowHeight * static_cast<float>(i + 1));
    rows_[i]->root()->setVisible(true);
  }
  for (std::size_t i = n; i < rows_.size(); ++i) rows_[i]->root()->setVisible(false);
}

}  // namespace client
