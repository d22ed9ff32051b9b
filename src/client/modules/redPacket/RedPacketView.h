#pragma once
// The red-packet popup: the giver (head, VIP badge, name) and the open button;
// after a successful opening the open button spins away, the head moves up and
// the grabbed amount shows with the see-all button; see-all shows the packet's
// total and the takers, each sliding up into its row.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/redPacket/RedPacketRecords.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

namespace client {

class RichLabel;

class RedPacketView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "redPacket/redPacketMain.layout";
  static constexpr const char* kItemLayout = "redPacket/redPacketItem.layout";
  static constexpr ChildRef kMain{"Panel_main"};
  static constexpr ChildRef kClose{"Panel_main/Button_close"};
  static constexpr ChildRef kHeadNode{"Panel_main/Node_head"};
  static constexpr ChildRef kHead{"Panel_main/Node_head/Image_head"};
  static constexpr ChildRef kVip{"Panel_main/Node_head/Image_vip"};
  static constexpr ChildRef kName{"Panel_main/Node_head/Text_name"};
  static constexpr ChildRef kOpen{"Panel_main/Button_open"};
  static constexpr ChildRef kResult{"Panel_main/Node_result"};
  static constexpr ChildRef kSeeAllNode{"Panel_main/Node_seeAll"};
  static constexpr ChildRef kSeeAll{"Panel_main/Node_seeAll/Button_seeAll"};
  static constexpr ChildRef kTakers{"Panel_main/ScrollView_takers"};
  static constexpr ChildRef kRowHead{"Image_head"};
  static constexpr ChildRef kRowBest{"Image_best"};
  static constexpr ChildRef kRowName{"Text_name"};
  static constexpr ChildRef kRowCount{"Text_count"};
  static constexpr ChildRef kViewChildren[] = {kMain, kClose,  kHeadNode,   kHead,   kVip,   kName,
                                               kOpen, kResult, kSeeAllNode, kSeeAll, kTakers};
  static constexpr ChildRef kItemChildren[] = {kRowHead, kRowBest, kRowName, kRowCount};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"RedPacketView", kLayouts};

  static constexpr float kShownScale = 1.5f;
  static constexpr float kHeadRise = 100;
  static constexpr float kRowHeight = 56;
  static constexpr float kListWidth = 200;
  static constexpr float kListMinHeight = 210;
  static constexpr float kRowStart = 300;

  explicit RedPacketView(ClientContext& ctx);

  // Shows the popup for the held packet of `type`; with none, closes it.
  void onEnter(std::optional<int> type);
  void onEnter() override { onEnter(std::nullopt); }
  // The giver of `packet`; without one the popup closes.
  void setHeadInfo(const RedPacketRecord* packet);
  // The opening played after a successful answer, ending with the grabbed `amount`.
  void openRedPacket(int amount);
  // The packet's total and its takers (the see-all answer).
  void initLine(int total, const std::vector<RedPacketTakerRow>& takers);

  const RichLabel& totalLine() const { return *totalLine_; }
  const RichLabel& grabbedLine() const { return *grabbedLine_; }
  engine::ScrollView& takerList() const { return *takers_; }
  // The taker rows in list order.
  const std::vector<engine::NodePtr>& rows() const { return rows_; }

 private:
  void uiInit();
  void initScrollView(const std::vector<RedPacketTakerRow>& takers);
  void updateItem(engine::Node& row, const RedPacketTakerRow& taker);
  static std::string goldLine(const std::string& caption, int amount);

  engine::NodePtr main_, headNode_, resultNode_, seeAllNode_;
  engine::Vec2 headStart_;
  std::shared_ptr<engine::Button> open_;
  std::shared_ptr<engine::Sprite> head_, vip_;
  std::shared_ptr<engine::Label> name_;
  std::shared_ptr<engine::ScrollView> takers_;
  std::shared_ptr<RichLabel> totalLine_, grabbedLine_;
  std::vector<engine::NodePtr> rows_;
};

}  // namespace client
