#pragma once
// The rank popups of the peak arena and the sky palace: a list of rank rows
// and the own row in a fixed pane below it, modal over the screen. A tap on a
// row (not a drag of the list: 150 ms at most) opens the player's details.

#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/peakArena/PeakArenaController.h"

namespace engine {
class ScrollView;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class RichLabel;

class RankPopup : public ScreenBase {
 public:
  static constexpr ChildRef kPanel{"panel"}, kScroll{"scrollView"}, kClose{"closeBtn"}, kOwnPane{"ownPane"};
  static constexpr ChildRef kItemPanel{"panel"}, kIcon{"icon"};
  static constexpr ChildRef kPopupChildren[] = {kPanel, kScroll, kClose, kOwnPane};
  static constexpr ChildRef kItemChildren[] = {kItemPanel, kIcon};
  static constexpr float kRowHeight = 158, kLeastHeight = 610, kWidth = 600;
  static constexpr double kTapMilliseconds = 150;

  struct Item {
    engine::NodePtr node;
    PeakRankVo roleVo;
    engine::Widget* area = nullptr;  // where the touch must begin
    double time = 0;
    std::shared_ptr<RichLabel> nameLine, levelLine, rankLine;
    std::shared_ptr<engine::Label> number;
    std::shared_ptr<engine::Sprite> picture, box;
  };

  void onEnter() override;
  void onExit() override;
  void updateView(const std::vector<PeakRankVo>& rows, const PeakRankVo& own);

  const std::vector<std::unique_ptr<Item>>& items() const { return itemList_; }
  const Item* ownItem() const { return ownRankItem_.get(); }
  engine::ScrollView& scroll() const { return *scroll_; }

 protected:
  RankPopup(ClientContext& ctx, const ScreenChildren& children, const char* layout, const char* itemLayout);
  // The level line after the level segment (the floor title, or nothing).
  virtual std::string levelTail(const PeakRankVo& row) const = 0;
  // The second figure of the rank line: its label and value.
  virtual std::string secondFigure(const PeakRankVo& row) const = 0;

 private:
  std::unique_ptr<Item> makeItem(engine::Widget& area);
  void drawItem(Item& item);

  const char* itemLayout_;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<std::unique_ptr<Item>> itemList_;
  std::unique_ptr<Item> ownRankItem_;
};

class PeakArenaRank : public RankPopup {
 public:
  static constexpr const char* kLayout = "peakArena/peakArenaRank.layout";
  static constexpr const char* kItemLayout = "peakArena/peakArenaRankItem.layout";
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kPopupChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"PeakArenaRank", kLayouts};

  explicit PeakArenaRank(ClientContext& ctx) : RankPopup(ctx, kChildren, kLayout, kItemLayout) {}

 private:
  std::string levelTail(const PeakRankVo& row) const override;
  std::string secondFigure(const PeakRankVo& row) const override;
};

}  // namespace client
