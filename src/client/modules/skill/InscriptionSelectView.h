#pragma once
// The inscription picker of the merge tab: one row per piece of a grade in the
// bag, each with a tick box; at most five can be ticked, and confirming hands
// the ticked pieces, in row order, to the merge tab.

#include <functional>
#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/skill/SkillController.h"

namespace engine {
class CheckBox;
class ScrollView;
}  // namespace engine

namespace client {

class GoodsItem;

class InscriptionSelectView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/layout/inscriptionSelect.layout";
  static constexpr const char* kRowLayout = "skill/layout/inscriptionSelectItem.layout";
  static constexpr ChildRef kSure{"panel/sureBtn"}, kClose{"panel/closeBtn"}, kList{"panel/scrollView"};
  static constexpr ChildRef kRowPanel{"panel"}, kCheck{"checkBox"}, kDesc{"descLbl"};
  static constexpr ChildRef kViewChildren[] = {kSure, kClose, kList};
  static constexpr ChildRef kRowChildren[] = {kRowPanel, kCheck, kDesc};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kRowLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"InscriptionSelectView", kLayouts};

  static constexpr float kRowPitch = 158;
  static constexpr float kListWidth = 600;
  static constexpr float kListMinHeight = 700;
  static constexpr int kMostTicked = 5;

  using Chosen = std::function<void(const std::vector<InscriptionPiece>&)>;

  explicit InscriptionSelectView(ClientContext& ctx);
  ~InscriptionSelectView() override;

  void onEnter() override;
  void setCallback(Chosen callback) { callback_ = std::move(callback); }
  void updateView(const std::vector<InscriptionPiece>& list);
  // Hands the ticked pieces to the merge tab and closes.
  void confirm();

  struct Row {
    engine::NodePtr node;
    std::unique_ptr<GoodsItem> cell;
    std::shared_ptr<engine::CheckBox> box;
    InscriptionPiece piece;
    // Shown and ticked, with every parent shown.
    bool isCheckBoxed() const;
  };
  const std::vector<Row>& rows() const { return rows_; }
  // Ticks or unticks row `index` as a tap on its box would, the touch beginning inside the list or not.
  void tick(std::size_t index, bool selected, bool touchInList);

 private:
  Row& rowAt(std::size_t index);
  void fillRow(Row& row, const InscriptionPiece& piece);
  void recount();
  std::shared_ptr<engine::ScrollView> list_;
  std::vector<Row> rows_;
  Chosen callback_;
};

}  // namespace client
