#pragma once
// The peak arena fight log: one row per recent fight, made or received, with
// both names, who won, the own score change on the replay button, and touch
// areas that open either player's details.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/peakArena/PeakArenaRecords.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace client {

class PeakArenaResultFightView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "peakArena/peakArenaResultFight.layout";
  static constexpr const char* kItemLayout = "peakArena/peakArenaResultItem.layout";
  static constexpr ChildRef kPanel{"panel"}, kMark{"markLbl"}, kScroll{"scrollView"}, kReturn{"returnBtn"},
      kClose{"closeBtn"};
  static constexpr ChildRef kView{"viewBtn"}, kItemPanel{"panel"}, kName1{"name1Lbl"}, kName2{"name2Lbl"},
      kSign1{"signImg1"}, kSign2{"signImg2"}, kVs{"vsPic"}, kLayer1{"layer1"}, kLayer2{"layer2"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kMark, kScroll, kReturn, kClose};
  static constexpr ChildRef kItemChildren[] = {kView,  kItemPanel, kName1,  kName2, kSign1,
                                               kSign2, kVs,        kLayer1, kLayer2};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"PeakArenaResultFightView", kLayouts};
  static constexpr float kRowHeight = 70, kLeastHeight = 700, kWidth = 594;

  explicit PeakArenaResultFightView(ClientContext& ctx);

  void onEnter() override;
  void onExit() override;
  void updateView(const std::vector<PeakLogRow>& list);

  struct Item {
    engine::NodePtr node;
    PeakLogRow fightVo;
  };
  const std::vector<std::unique_ptr<Item>>& items() const { return itemList_; }
  // The replay button's title of a row: the own side's score change.
  engine::Button& viewButton(const Item& item) const;

 private:
  Item& itemAt(std::size_t index);
  void drawItem(Item& item);
  void back();

  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<std::unique_ptr<Item>> itemList_;
};

}  // namespace client
