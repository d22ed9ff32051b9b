#pragma once
// The other players seen in world and guild chat, as head tiles four to a
// row; a quick tap on a head asks that player's details.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/chat/ChatController.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class OtherList : public ScreenBase {
 public:
  static constexpr const char* kLayout = "chat/OtherList.layout";
  static constexpr const char* kHeadLayout = "chat/OtherHead.layout";
  static constexpr ChildRef kFrame{"frame"}, kClose{"closeBtn"}, kList{"list"};
  static constexpr ChildRef kHead{"head"}, kName{"name"}, kTile{"tile"};
  static constexpr ChildRef kViewChildren[] = {kFrame, kClose, kList};
  static constexpr ChildRef kHeadChildren[] = {kTile, kHead, kName};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kHeadLayout, kHeadChildren}};
  static constexpr ScreenChildren kChildren{"OtherList", kLayouts};

  static constexpr int kPerRow = 4;
  static constexpr float kWidth = 480, kMinHeight = 480, kRowHeight = 130, kAcross = 117, kLeft = 5;
  static constexpr double kQuickTap = 0.25;

  explicit OtherList(ClientContext& ctx);
  void onEnter() override;
  void onExit() override;
  void showOthers();
  const std::vector<engine::NodePtr>& tiles() const { return item_list; }

 private:
  engine::NodePtr makeHead(const ChatOther& other);
  std::shared_ptr<engine::ScrollView> list_;
  std::vector<engine::NodePtr> item_list;
};

}  // namespace client
