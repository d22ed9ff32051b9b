#pragma once
// The exchange tab of the study window: the ten inscriptions of the role's job
// at one grade (2 to 5), each with its chip price, bought with 14006; a row of
// an inscription whose level is learned carries the learned badge.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"

namespace client {

class GoodsItem;

class SkillStudyExchangeView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/layout/studyExchangeView.layout";
  static constexpr const char* kRowLayout = "skill/layout/studyExchangeItem.layout";
  static constexpr ChildRef kGrade2{"btn2"}, kGrade3{"btn3"}, kGrade4{"btn4"}, kGrade5{"btn5"},
      kList{"scrollView"}, kChips{"chipLbl"};
  static constexpr ChildRef kName{"nameLbl"}, kDesc{"decLbl"}, kCost{"coinLbl"}, kExchange{"exchangeBtn"};
  static constexpr ChildRef kViewChildren[] = {kGrade2, kGrade3, kGrade4, kGrade5, kList, kChips};
  static constexpr ChildRef kRowChildren[] = {kName, kDesc, kCost, kExchange};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kRowLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"SkillStudyExchangeView", kLayouts};

  static constexpr float kRowPitch = 182;
  static constexpr float kListWidth = 580;
  static constexpr float kListMinHeight = 560;
  static constexpr const char* kLearnedBadge = "bag/res/item/learn.png";

  explicit SkillStudyExchangeView(ClientContext& ctx);
  ~SkillStudyExchangeView() override;

  // The chip label, with `count` or the controller's chips.
  void updateView(std::optional<int> count = std::nullopt);
  void updateScrollView(int grade);
  void updateViewByLearn();

  int curLevel() const { return curLevel_; }
  struct Row {
    engine::NodePtr node;
    std::unique_ptr<GoodsItem> cell;
    int baseID = 0;
    int skillID = 0;
  };
  const std::vector<Row>& rows() const { return rows_; }

 private:
  Row& rowAt(std::size_t index);
  int curLevel_ = 2;
  std::vector<Row> rows_;
};

}  // namespace client
