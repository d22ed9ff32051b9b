#pragma once
// The daily activeness window: the points against the highest box with its
// bar, the five reward boxes and the targets, finished ones at the bottom,
// each with its progress and a go button (or the finished mark).

#include <array>
#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/activenessAward/ActivenessRecords.h"

namespace engine {
class Button;
class ImageView;
class Label;
class LoadingBar;
class ScrollView;
}  // namespace engine

namespace client {

class ActivenessAwardView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "activenessAward/layout/mainView.layout";
  static constexpr const char* kItemLayout = "activenessAward/layout/item.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kProgress{"Panel_1/Text_progress"},
      kBar{"Panel_1/LoadingBar_progress"}, kBox1{"Panel_1/Button_box1"}, kBox2{"Panel_1/Button_box2"},
      kBox3{"Panel_1/Button_box3"}, kBox4{"Panel_1/Button_box4"}, kBox5{"Panel_1/Button_box5"},
      kTaken1{"Panel_1/Button_box1/Image_taken"}, kTaken2{"Panel_1/Button_box2/Image_taken"},
      kTaken3{"Panel_1/Button_box3/Image_taken"}, kTaken4{"Panel_1/Button_box4/Image_taken"},
      kTaken5{"Panel_1/Button_box5/Image_taken"}, kClose{"Panel_1/Panel_list/Button_close"},
      kList{"Panel_1/Panel_list/ScrollView_targets"};
  static constexpr ChildRef kRowPanel{"Panel_1"}, kRowName{"Panel_1/Text_name"},
      kRowAward{"Panel_1/Text_award"}, kRowProgress{"Panel_1/Text_progress"}, kRowGo{"Panel_1/Button_go"},
      kRowDone{"Panel_1/Image_done"};
  static constexpr ChildRef kViewChildren[] = {kPanel,  kProgress, kBar,    kBox1,   kBox2,
                                               kBox3,   kBox4,     kBox5,   kTaken1, kTaken2,
                                               kTaken3, kTaken4,   kTaken5, kClose,  kList};
  static constexpr ChildRef kItemChildren[] = {kRowPanel,    kRowName, kRowAward,
                                               kRowProgress, kRowGo,   kRowDone};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"ActivenessAwardView", kLayouts};

  static constexpr int kBoxes = 5;
  static constexpr float kRowStep = 150;
  static constexpr float kContentWidth = 600;
  static constexpr float kMinHeight = 630;

  explicit ActivenessAwardView(ClientContext& ctx);
  ~ActivenessAwardView() override;

  void onEnter() override;
  // Redraws the targets, the progress and the boxes from the controller's model.
  void update();

  struct Row {
    engine::NodePtr node;
    std::shared_ptr<engine::Label> name, award, progress;
    std::shared_ptr<engine::Button> go;
    std::shared_ptr<engine::ImageView> done;
    ActivenessTargetVo target;
  };
  const std::vector<std::unique_ptr<Row>>& rows() const { return rows_; }
  engine::Button& box(int n) const { return *boxes_[static_cast<std::size_t>(n - 1)]; }
  engine::ImageView& taken(int n) const { return *taken_[static_cast<std::size_t>(n - 1)]; }
  engine::Label& progressText() const { return *progress_; }
  engine::LoadingBar& bar() const { return *bar_; }

 private:
  void updateView();
  void updateViewLbl();
  Row& rowAt(std::size_t index);
  void setRow(Row& row, const ActivenessTargetVo& target);
  void pressBox(std::size_t index);

  std::array<std::shared_ptr<engine::Button>, kBoxes> boxes_;
  std::array<std::shared_ptr<engine::ImageView>, kBoxes> taken_;
  std::shared_ptr<engine::Label> progress_;
  std::shared_ptr<engine::LoadingBar> bar_;
  std::shared_ptr<engine::ScrollView> list_;
  std::vector<std::unique_ptr<Row>> rows_;
};

// The bar's fill for `own` points against the last box's `last` (0 when there is no positive last box).
int activenessPercent(int own, int last);

}  // namespace client
