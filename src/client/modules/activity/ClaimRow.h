#pragma once
// One row of a claim list: the goal line, the gift's goods side by side, and
// either the state text ("未达成", "已领取") or the claim button ("可领取").
// Made on first need for its place and refilled, never destroyed.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/base/ChildRef.h"
#include "client/modules/activity/GiftCells.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class Widget;
}  // namespace engine

namespace client {

class ClientContext;

// What a row shows: its goal, the gift, the claim state and, for the limited goals, the remaining line.
struct ClaimRowInfo {
  std::string goal;
  int giftId = 0;
  int sign = 0;
  std::optional<std::string> remaining;
  std::function<void()> claim;
};

class ClaimRow {
 public:
  static constexpr const char* kLayout = "activity/activityItem1.layout";
  static constexpr ChildRef kLayer{"Image_1"}, kText1{"Text_1"}, kText2{"Text_2"}, kBtn{"Button_1"},
      kText3{29};
  static constexpr ChildRef kRowChildren[] = {kLayer, kText1, kText2, kBtn, kText3};

  struct Parts {
    engine::NodePtr node;
    std::shared_ptr<engine::Widget> layer;
    std::shared_ptr<engine::Label> text1, text2, text3;
    std::shared_ptr<engine::Button> btn;
  };
  ClaimRow(ClientContext& ctx, Parts parts);
  ~ClaimRow();

  void setItemInfo(ClaimRowInfo info);
  engine::Node& node() const { return *parts_.node; }
  engine::Label& goal() const { return *parts_.text1; }
  engine::Label& state() const { return *parts_.text2; }
  engine::Label& remaining() const { return *parts_.text3; }
  engine::Button& button() const { return *parts_.btn; }
  const GiftCells& cells() const { return cells_; }

 private:
  ClientContext& ctx_;
  Parts parts_;
  ClaimRowInfo info_;
  GiftCells cells_;
};

}  // namespace client
