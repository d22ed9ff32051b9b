#pragma once
// The bag screen: the role's bag as a grid of item cells in three tabs
// (equipment, items, inscriptions) with the bag's fill level, leading to the
// equipment action popup, the item popup, the equipment filter, the bulk sale,
// the smelting screen and the bag expansion. Cells are built lazily, ten per
// runner tick, reused by index across refills and hidden when not needed.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/common/CustomTabbar.h"
#include "client/core/RunObject.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsVo.h"
#include "engine/widgets/ScrollView.h"

namespace client {

class EquipSelectView;
class EquipWholeSaleView;

class BagView : public ScreenBase, public RunObject {
 public:
  static constexpr const char* kLayout = "bag/bag.layout";
  static constexpr ChildRef kScroll{"ScrollView_1"}, kFill{"Text_1"}, kCareer{91}, kButton1{"Button_1"},
      kButton2{"Button_2"}, kButton3{"Button_3"}, kButton4{"Button_4"}, kButton5{"Button_5"},
      kButton6{"Button_6"}, kTabs{"tabs"};
  static constexpr ChildRef kViewChildren[] = {kScroll,  kFill,    kCareer,  kButton1, kButton2,
                                               kButton3, kButton4, kButton5, kButton6, kTabs};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"BagView", kLayouts};

  static constexpr int kEquipTab = 1, kItemTab = 2, kInscriptionTab = 3;
  static constexpr int kCellsPerTick = 10;
  static constexpr int kColumns = 5;
  static constexpr float kRowHeight = 153;
  static constexpr float kMinInnerHeight = 740;
  static constexpr float kInnerWidth = 600;
  // What a cell draws, around its origin (the icon's centre, 58 points below the top of
  // its slot of 117 by 153), with room for the animations' glow: the grid's scroll view
  // draws and tries only the cells whose box is on show.
  static constexpr engine::RectF kCellBounds{-78.5f, -115, 157, 193};
  static constexpr double kTapMilliseconds = 200;
  static constexpr int kRunPriority = 3;

  explicit BagView(ClientContext& ctx);
  ~BagView() override;

  void onEnter() override;
  void onExit() override;
  void Update(double now_time, double elapse_time) override;

  // Refills the grid with tab kind `kind` under filter entry `entry` (equipment only).
  void refill(int kind, int entry);
  int kind() const { return kind_; }
  int filter() const { return filter_; }
  const std::vector<GoodsPtr>& shownList() const { return list_; }
  // Cells built so far (visible or not).
  const std::vector<std::unique_ptr<GoodsItem>>& cells() const { return cells_; }
  int visibleCells() const;
  // True while cells are still being filled from the runner.
  bool filling() const { return running_; }
  float innerHeight() const { return innerHeight_; }
  CustomTabbar& tabbar() const { return *tabbar_; }
  EquipSelectView* selectView() const { return selectView_.get(); }
  // Button 1 to 6 and the fill-level text.
  engine::Button& button(int n) const;
  std::string fillLevel() const;
  EquipWholeSaleView* wholeSaleView() const { return wholeSaleView_.get(); }

 private:
  EventBindings bindings_;
  void initView();
  void addEvents();
  void updateFill();
  void fillCell(std::size_t index);
  void tapCell(std::size_t index, engine::Widget& panel);
  void openSelect();
  void openWholeSale();
  void askExpand();

  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<CustomTabbar> tabbar_;
  int kind_ = kEquipTab;
  int filter_ = 17;
  std::vector<GoodsPtr> list_;
  // The catalogue row of each entry of list_ (nullptr for none), looked up once a refill.
  std::vector<const config::Goods*> rows_;
  std::vector<std::unique_ptr<GoodsItem>> cells_;
  // Where each cell was last put, so that a refill of a long grid leaves the cells that
  // stay where they are alone.
  struct Placed {
    float innerHeight = -1;  // the grid height it was placed for
    bool shown = false;
  };
  std::vector<Placed> placed_;
  void showCell(std::size_t index, bool shown);
  std::size_t next_ = 0;
  bool running_ = false;
  float innerHeight_ = kMinInnerHeight;
  double touchDownMs_ = 0;
  std::unique_ptr<EquipSelectView> selectView_;
  std::unique_ptr<EquipWholeSaleView> wholeSaleView_;
};

}  // namespace client
