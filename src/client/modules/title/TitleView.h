#pragma once
// The title list: one row per title (worn, achieved, not achieved), where the
// player ticks the title to wear and saves the choice.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/title/TitleRecords.h"

namespace engine {
class CheckBox;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

namespace client {

class RichLabel;

class TitleView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "title/titleView.layout";
  static constexpr const char* kItemLayout = "title/titleItem.layout";
  static constexpr ChildRef kHead{"Text_head"};
  static constexpr ChildRef kScroll{"ScrollView_1"};
  static constexpr ChildRef kCancel{"Button_cancel"};
  static constexpr ChildRef kSave{"Button_save"};
  static constexpr ChildRef kClose{"Button_close"};
  static constexpr ChildRef kImage{"Image_title"};
  static constexpr ChildRef kDesc{"Panel_desc"};
  static constexpr ChildRef kBox{"CheckBox_1"};
  static constexpr ChildRef kDisabled{"Image_disabled"};
  static constexpr ChildRef kUnopen{"Image_unopen"};
  static constexpr ChildRef kViewChildren[] = {kHead, kScroll, kCancel, kSave, kClose};
  static constexpr ChildRef kItemChildren[] = {kImage, kDesc, kBox, kDisabled, kUnopen};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"TitleView", kLayouts};
  static constexpr float kRowHeight = 170;
  static constexpr float kContentWidth = 490;
  static constexpr float kMinContentHeight = 550;
  // One row per title type: a longer list from the server shows its first sixteen.
  static constexpr std::size_t kMostRows = 16;

  explicit TitleView(ClientContext& ctx);

  void onEnter() override;
  // Closing removes every row.
  void onExit() override;
  // Rows from the controller's list, the header from its counts.
  void fill();

  // The title that a save wears (0 for none).
  int title_type = 0;

  struct Row {
    engine::NodePtr node;
    std::shared_ptr<engine::CheckBox> box;
    std::shared_ptr<engine::Sprite> disabled, unopen, image;
    std::shared_ptr<RichLabel> desc, bonus;
    TitleRow title;
  };
  const std::vector<Row>& rows() const { return rows_; }
  engine::Label& header() const { return *head_; }
  void tapBox(std::size_t row);

 private:
  Row& rowAt(std::size_t index);
  void setRowState(Row& row, int dress);
  void save();

  std::shared_ptr<engine::Label> head_;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<Row> rows_;
  std::size_t shown_ = 0;
};

}  // namespace client
