#pragma once
// The activity list: the activities open now, one row each with the
// activity's picture, its time left and a badge when something can be
// claimed; a tap on a row opens the activity. Drawn from the controller's
// model on every list answer, also while hidden. Not one of the module
// manager's open views.

#include <map>
#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/activity/ActivityEvents.h"

namespace engine {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class ActivityPanel;

class ActivityView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "activity/activityView.layout";
  static constexpr const char* kRowLayout = "loginNotice/activityItem.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kScroll{"Panel_1/ScrollView_1"}, kClose{"Panel_1/Button_1"},
      kClose2{"Panel_1/Button_2"};
  static constexpr ChildRef kRowRoot{"Image_1"}, kRowImg{"Image_1/img"}, kRowButton{"Image_1/Button_1"},
      kRowTip{"Image_1/tip"}, kRowTime{"Image_1/time"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kScroll, kClose, kClose2};
  static constexpr ChildRef kRowChildren[] = {kRowRoot, kRowImg, kRowButton, kRowTip, kRowTime};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kRowLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"ActivityView", kLayouts};

  static constexpr float kRowHeight = 170;
  static constexpr float kMinHeight = 730;
  static constexpr float kInnerWidth = 606;
  static constexpr float kRowX = 10;
  static constexpr double kTapSeconds = 0.15;
  static constexpr float kBadgeScale = 0.8f;

  // Builds the list on the UI_UP layer, shows it and asks the list.
  explicit ActivityView(ClientContext& ctx);
  ~ActivityView() override;

  // Shows the list again and asks it afresh.
  void onEnter() override;
  // Takes the list icon's badge away and hides the list.
  void onExit() override;
  // Redraws the rows from the controller's list.
  void initList();

  // One row of the list.
  struct Row {
    engine::NodePtr node;
    std::shared_ptr<engine::ImageView> img, tip;
    std::shared_ptr<engine::Button> button;
    std::shared_ptr<engine::Label> time;
    ActivityState info;
    bool showing = false;  // showed an activity before
    double touchBegan = 0;
    // The panels this row opened itself, by activity id.
    std::map<int, std::unique_ptr<ActivityPanel>> panels;
  };
  const std::vector<std::unique_ptr<Row>>& rows() const { return rows_; }
  engine::ScrollView& scroll() const { return *scroll_; }

 private:
  Row& rowAt(std::size_t index);
  void setItemInfo(Row& row, const ActivityState& info);
  void wireRow(Row& row);
  void tapRow(Row& row, engine::Widget& touched);
  void openRow(Row& row);

  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<std::unique_ptr<Row>> rows_;
  EventBindings bindings_;
};

}  // namespace client
