#pragma once
// The arena screen: the own line (level, name, rank, power and the reward of the
// own rank), the challenges left, and one row per opponent with a challenge
// button; the change, buy, shop, rank and help buttons.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/arena/ArenaRecords.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class RichLabel;

class ArenaView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "arena/arenaView.layout";
  static constexpr const char* kItemLayout = "arena/arenaItem.layout";
  static constexpr ChildRef kPanel{23}, kTop{190}, kScroll{49}, kChange{52}, kTimes{50}, kBuy{51}, kHead{193},
      kRank{46}, kShop{47}, kHelp{198}, kJob{"blueBall"};
  static constexpr ChildRef kItemPanel{54}, kItemHead{55}, kItemChallenge{56};
  static constexpr ChildRef kViewChildren[] = {kPanel, kTop,  kScroll, kChange, kTimes, kBuy,
                                               kHead,  kRank, kShop,   kHelp,   kJob};
  static constexpr ChildRef kItemChildren[] = {kItemPanel, kItemHead, kItemChallenge};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"ArenaView", kLayouts};
  static constexpr float kRowHeight = 158;
  static constexpr int kHelpPage = 2;

  explicit ArenaView(ClientContext& ctx);
  ~ArenaView() override;

  void onEnter() override;
  void initArena(const ArenaStateRecord& state);
  void setFightTimes(int count);

  struct Item {
    engine::NodePtr node;
    ArenaOpponent vo;
    std::shared_ptr<RichLabel> nameLine, rankLine, rewardLine;
  };
  const std::vector<std::unique_ptr<Item>>& items() const { return items_; }
  engine::Label& timesText() const { return *times_; }
  const RichLabel& nameLine() const { return *nameLine_; }
  const RichLabel& rankLine() const { return *rankLine_; }
  const RichLabel& rewardLine() const { return *rewardLine_; }

 private:
  void createItem(const std::vector<ArenaOpponent>& list);
  Item& itemAt(std::size_t index);

  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<engine::Label> times_;
  std::shared_ptr<RichLabel> nameLine_, rankLine_, rewardLine_;
  std::vector<std::unique_ptr<Item>> items_;
};

// The reward line of a rank: diamonds, honour and prestige.
std::string arenaRewardLine(int gold, int honor, int popu);
// "排名：<rank>  战力：<power>".
std::string arenaRankLine(long long rank, long long power);

}  // namespace client
