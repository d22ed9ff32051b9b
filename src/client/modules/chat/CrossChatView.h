#pragma once
// The cross-server chat popup: one ring of 40 lines, the chat box, and a send
// path that asks for the 100-diamond price (once per run with its box ticked),
// needs level 80 and the diamonds, and cools down for 6 s.

#include <deque>
#include <memory>

#include "client/base/ScreenBase.h"
#include "client/core/RunObject.h"
#include "client/modules/chat/ChatInput.h"
#include "client/modules/chat/ChatRecords.h"
#include "client/modules/chat/ChatRing.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class CrossChatView : public ScreenBase, public RunObject {
 public:
  static constexpr const char* kLayout = "chat/CrossChat.layout";
  static constexpr ChildRef kPopup{"popupPanel"}, kPane{"chatPane"}, kSend{"sendBtn"}, kClose{"closeBtn"},
      kBoxHolder{"boxHolder"};
  static constexpr ChildRef kViewChildren[] = {kPopup, kPane, kSend, kClose, kBoxHolder};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"CrossChatView", kLayouts};

  static constexpr int show_label_num = 40;
  static constexpr float all_label_height = 480;
  static constexpr int kLinesPerFrame = 5;
  static constexpr int kLevelGate = 80;
  static constexpr int kPrice = 100;
  static constexpr const char* kTipsKey = "cross_not_tips";
  static constexpr const char* kAsk = "发送跨服聊天需要100钻石，确定发送吗？";
  static constexpr const char* kLevelText = "功能80级开放";
  static constexpr const char* kNoDiamonds = "钻石不足";

  explicit CrossChatView(ClientContext& ctx);
  ~CrossChatView() override;
  void onEnter() override;
  void onExit() override;
  void insertVo(const ChatVo& record) { chat_vo_list.push_back(record); }
  void Update(double now_time, double elapse_time) override;
  void clearLabel();
  void send();

  bool jump_bottom = true;
  const ChatRing& ring() const { return *ring_; }
  ChatInput& input() const { return *input_; }

 private:
  void sendConfirmed(const std::string& text);
  std::deque<ChatVo> chat_vo_list;
  std::unique_ptr<ChatRing> ring_;
  std::unique_ptr<ChatInput> input_;
  std::shared_ptr<engine::ScrollView> pane_;
};

}  // namespace client
