#pragma once
// The sky palace's ranking by winning streak: the rank popup with the level
// alone on the level line and the streak as the second figure.

#include "client/modules/peakArena/PeakArenaRank.h"

namespace client {

class TianGongFightRank : public RankPopup {
 public:
  static constexpr const char* kLayout = "tianGong/tianGongFightRank.layout";
  static constexpr const char* kItemLayout = "tianGong/tianGongFightRankItem.layout";
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kPopupChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"TianGongFightRank", kLayouts};

  explicit TianGongFightRank(ClientContext& ctx) : RankPopup(ctx, kChildren, kLayout, kItemLayout) {}

 private:
  std::string levelTail(const PeakRankVo&) const override { return {}; }
  std::string secondFigure(const PeakRankVo& row) const override;
};

}  // namespace client
