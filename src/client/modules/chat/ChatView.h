#pragma once
// The world and guild chat window over the hang-up fight: two panes of line
// rings (65 world lines, every line; 50 guild lines, guild lines only), the
// tabs, the chat box with its expressions and cool-down, the fight settings
// and the way back to the fight. Queued lines are laid out five a frame.

#include <deque>
#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/core/RunObject.h"
#include "client/modules/chat/ChatInput.h"
#include "client/modules/chat/ChatRecords.h"
#include "client/modules/chat/ChatRing.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace client {

class ChatView : public ScreenBase, public RunObject {
 public:
  static constexpr const char* kLayout = "chat/chat.layout";
  static constexpr ChildRef kWorldPane{"chatPanel/worldPane"}, kGuildPane{"chatPanel/guildPane"},
      kSettings{"chatPanel/settingsBtn"}, kGuildTab{"chatPanel/guildTab"}, kWorldTab{"chatPanel/worldTab"},
      kFight{"chatPanel/fightBtn"}, kSend{"chatPanel/sendBtn"}, kPanel{"chatPanel"},
      kBoxHolder{"chatPanel/boxHolder"};
  static constexpr ChildRef kViewChildren[] = {kWorldPane, kGuildPane, kSettings, kGuildTab, kWorldTab,
                                               kFight,     kSend,      kPanel,    kBoxHolder};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"ChatView", kLayouts};

  static constexpr int show_label_num = 65;
  static constexpr int show_label_num2 = 50;
  static constexpr float all_label_height = 380;
  static constexpr int kLinesPerFrame = 5;
  static constexpr int kLevelGate = 30;
  static constexpr double kQuickTap = 0.25;
  static constexpr int kPriority = 3;
  static constexpr const char* kLevelText = "世界聊天将在30级开放";
  static constexpr const char* kEmptyText = "请先输入聊天内容";
  static constexpr const char* kCoolingText = "聊天冷却中";
  static constexpr const char* kNotSentText = "网络未连接，消息未发出";

  explicit ChatView(ClientContext& ctx);
  ~ChatView() override;

  // Shows the window on `tab` (or its current one) and hides the fight screen's buttons.
  void onEnter(std::optional<int> tab);
  void onEnter() override { onEnter(std::nullopt); }
  void onExit() override;
  void insertVo(const ChatVo& record);
  void Update(double now_time, double elapse_time) override;
  // Removes every line of both panes and every line still queued.
  void clearLabel();
  void openChatByType(int tab);
  // The send button.
  void send();

  int chat_type = 1;
  bool jump_bottom = true;
  const ChatRing& worldRing() const { return *world_; }
  const ChatRing& guildRing() const { return *guild_; }
  ChatInput& input() const { return *input_; }
  std::size_t queued() const { return chat_vo_list.size(); }

 private:
  void onWorldPaneTouch(engine::TouchEventType type);
  std::deque<ChatVo> chat_vo_list;
  std::unique_ptr<ChatRing> world_, guild_;
  std::unique_ptr<ChatInput> input_;
  std::shared_ptr<engine::ScrollView> worldPane_, guildPane_;
  double click_time = 0;
};

}  // namespace client
