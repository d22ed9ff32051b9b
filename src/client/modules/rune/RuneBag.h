#pragma once
// The rune picker: every rune stone in the bag, four to a row, for one empty socket of the inlay screen.
// A tap hands the stone and the socket to the rune controller and closes the picker.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/bag/GoodsItem.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class RuneBag : public ScreenBase {
 public:
  static constexpr const char* kLayout = "rune/RuneBag.layout";
  static constexpr ChildRef kBackground{104}, kClose{106}, kList{290};
  static constexpr ChildRef kViewChildren[] = {kBackground, kClose, kList};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"RuneBag", kLayouts};
  // The stones' catalogue type and their subtypes, listed in this order.
  static constexpr int kStoneType = 3;
  static constexpr int kStoneSubtypes[] = {32, 33, 34, 35};
  static constexpr int kColumns = 4;
  static constexpr float kRowHeight = 140;
  static constexpr float kListWidth = 480;
  static constexpr float kLeastHeight = 480;

  RuneBag(ClientContext& ctx, int socket);
  ~RuneBag() override;

  void onEnter(int socket);
  using ScreenBase::onEnter;

  int socket() const { return index_; }
  const std::vector<GoodsPtr>& stones() const { return stones_; }
  GoodsItem& cell(std::size_t n) const { return *item_list[n]; }
  engine::ScrollView& list() const { return *list_; }
  // A tap on the n-th cell (from 0).
  void tapCell(std::size_t n, engine::Widget& cell);

 private:
  void fill();
  void placeCell(std::size_t n, float height);

  std::shared_ptr<engine::ScrollView> list_;
  std::vector<std::unique_ptr<GoodsItem>> item_list;
  std::vector<GoodsPtr> stones_;
  int index_ = 0;
};

}  // namespace client
