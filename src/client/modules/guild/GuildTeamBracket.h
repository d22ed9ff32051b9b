#pragma once
// A bracket laid out in a scroll list: for each stage from 1 up to the number
// of stages, its title row and then one row per pairing, 70 points each,
// top-down. Rows are made on first need and reused; leftovers are hidden.

#include <functional>
#include <memory>
#include <vector>

#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildTeamResultItem.h"

namespace client {

class GuildTeamBracket {
 public:
  static constexpr float kRowHeight = 70;

  // `type` 1 this season, 2 last season; `onReport` runs after a row asks its report.
  GuildTeamBracket(ClientContext& ctx, engine::ScrollView& list, int type,
                   std::function<void()> onReport = {});
  ~GuildTeamBracket();
  // Lays out `stages` in a content `width` wide and at least `minHeight` high; the number of rows.
  int layout(const GuildController::Model::Stages& stages, float width, float minHeight);
  // Removes every row.
  void clear();

  const std::vector<std::unique_ptr<GuildTeamResultTitle>>& titles() const { return titles_; }
  const std::vector<std::unique_ptr<GuildTeamResultItem>>& pairings() const { return pairings_; }

 private:
  ClientContext& ctx_;
  engine::ScrollView& list_;
  int type_;
  std::function<void()> onReport_;
  std::vector<std::unique_ptr<GuildTeamResultTitle>> titles_;
  std::vector<std::unique_ptr<GuildTeamResultItem>> pairings_;
};

}  // namespace client
