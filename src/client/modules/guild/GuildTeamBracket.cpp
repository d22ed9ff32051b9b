/*
 * Fills a scroll list it does not own with title and pairing rows, going over the stages twice:
 * once to count rows and size the content, once to place them. Rows come from two pools, one for
 * titles and one for pairings, which grow when they run short and stay filled between layouts
 * until they are cleared.
 */
#include "client/modules/guild/GuildTeamBracket.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"

namespace client {

GuildTeamBracket::GuildTeamBracket(ClientContext& ctx, engine::ScrollView& list, int type,
                                   std::function<void()> onReport)
    : ctx_(ctx), list_(list), type_(type), onReport_(std::move(onReport)) {}

GuildTeamBracket::~GuildTeamBracket() = default;

// Two stages with 4 and 2 pairings make 8 rows, or 560 points; with a minimum of 700 the content
// is 700 high and the first title sits at 630.
int GuildTeamBracket::layout(const GuildController::Model::Stages& stages, float width, float minHeight) {
  const int count = static_cast<int>(stages.size());
  std::size_t pairingRows = 0;
  for (int stage = 1; stage <= count; ++stage) {
    auto found = stages.find(stage);
    if (found != stages.end()) pairingRows += found->second.size();
  }
  const int rows = count + static_cast<int>(pairingRows);
  const float height = std::max(minHeight, kRowHeight * static_cast<float>(rows));
  list_.setInnerContainerSize({width, height});
  float top = height;
  std::size_t titleAt = 0, pairingAt = 0;
  // Heights are measured from the bottom edge, so `top` starts at the full height and drops by one
  // row before a row is placed.
  auto place = [&top](BaseView& row) {
    top -= kRowHeight;
    row.root()->setPosition(0, top);
    row.root()->setVisible(true);
  };
  for (int stage = 1; stage <= count; ++stage) {
    if (titleAt == titles_.size()) {
      titles_.push_back(std::make_unique<GuildTeamResultTitle>(ctx_));
      list_.addContentChild(titles_.back()->root());
    }
    titles_[titleAt]->setItemInfo(stage);
    place(*titles_[titleAt++]);
    auto found = stages.find(stage);
    if (found == stages.end()) continue;  // a stage number the answer skipped: its title alone
    for (const GuildTeamFightVo& pairing : found->second) {
      if (pairingAt == pairings_.size()) {
        pairings_.push_back(std::make_unique<GuildTeamResultItem>(ctx_, list_, type_, stage, onReport_));
        list_.addContentChild(pairings_.back()->root());
      }
      GuildTeamResultItem& row = *pairings_[pairingAt++];
      // A reused row may have been made for another stage, so the stage is set again before the
      // pairing.
      row.setStage(stage);
      row.setItemInfo(pairing);
      place(row);
    }
  }
  for (std::size_t i = titleAt; i < titles_.size(); ++i) titles_[i]->root()->setVisible(false);
  for (std::size_t i = pairingAt; i < pairings_.size(); ++i) {
    pairings_[i]->setItemInfo(std::nullopt);
    pairings_[i]->root()->setVisible(false);
  }
  return rows;
}

void GuildTeamBracket::clear() {
  // Detach the roots from the list while the rows that own them still exist.
  for (auto& row : titles_) row->root()->removeFromParent();
  for (auto& row : pairings_) row->root()->removeFromParent();
  titles_.clear();
  pairings_.clear();
}

}  // namespace client
