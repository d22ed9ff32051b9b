#pragma once
// The chat: sends the player's lines (11000), hears the lines the server
// broadcasts and the histories (11001 world and guild, 11002 cross-server),
// and routes each line by its channel to the chat window, the cross-server
// popup, the main screen's strip or the notice banner. It keeps the other
// players seen in world and guild chat, the switch that turns world and guild
// chat off, and the hidden debug commands of the chat box.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/base/Controller.h"
#include "client/modules/chat/ChatRecords.h"

namespace client {

class ChatView;
class CrossChatView;
class FrameStats;
class OtherList;

// Another player seen in world or guild chat.
struct ChatOther {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t job = 0;
  std::string name;
  std::int8_t vip = 0;
};

class ChatController : public Controller<ChatController> {
 public:
  static constexpr int kWorld = 1;
  static constexpr int kGuild = 2;
  static constexpr int kCross = 3;
  static constexpr int kNotice = 10;
  static constexpr const char* kDebugPrefix = "@dev";
  static constexpr const char* kStatsOn = "@devfps";
  static constexpr const char* kStatsOff = "@devnofps";
  static constexpr const char* kKill = "@devkill";

  explicit ChatController(ClientContext& ctx);
  ~ChatController() override;
  const char* className() const override { return "ChatController"; }
  // Chat opens after the fight when the game scene shows, and is cleaned after it at logout.
  int hookPlace(ControllerHook hook) const override {
    return hook == ControllerHook::GameShown ? 2 : hook == ControllerHook::Logout ? 3 : kAnyPlace;
  }

  // Shows the chat window (made on first use) on `tab` (1 world, 2 guild) or its current tab,
  // lists it among the open views and asks the history once per login.
  void onEnter(std::optional<int> tab);
  void onEnter() override { onEnter(std::nullopt); }
  void onExit() override;
  // Entering play: the window is made hidden (never shown by this), listed, and the history asked.
  void onGameShown() override;
  void onLogout() override { clean(); }
  void onReconnected() override;

  // The other-player list, rebuilt from `other_list` at each opening.
  void openOtherList();
  // The cross-server popup; its history is asked once per login.
  void openCrossChat();
  // Chat switched back on: the window's lines are asked again (only once the window exists).
  void openChatSettings();
  // The fight settings switched chat on or off.
  void setChatOpen(bool open) { is_chat_open = open; }
  // Logout: both histories are asked again at the next login and both views lose their lines.
  void clean();

  // Sends a line on `type`; false when it was not sent (a debug command, or no connection).
  bool request11000(int type, const std::string& text);
  void request11001();
  void request11002();
  void response11000(const ChatVo& record);
  void response11001(const ChatHistoryAnswer& history);
  void response11002(const ChatHistoryAnswer& history);

  // Routes one line by its channel.
  void showChatInfo(const ChatVo& record);
  // The strip-and-banner form of a line.
  std::string formatChat(const ChatVo& record) const;
  // A line in the chat window's or the cross-server popup's form, aged by the clock now.
  std::string windowLine(const ChatVo& record) const;
  std::string crossLine(const ChatVo& record) const;
  // The hidden debug commands: true when `text` holds the prefix (it is then never sent).
  bool isCheat(const std::string& text);

  ChatView* view() const { return view_.get(); }
  CrossChatView* crossView() const { return crossView_.get(); }
  OtherList* otherView() const { return otherView_.get(); }

  bool is_chat_open = true;
  bool chat_show = false;
  bool oneTimeSign = false;
  bool crossChat = false;
  std::map<std::string, ChatOther> other_list;
  // The debug commands are a debug build's: a release build sends such a text as any other.
#ifdef NDEBUG
  bool debugCommands = false;
#else
  bool debugCommands = true;
#endif
  // The on-screen frame statistics the debug commands switch.
  bool frameStats = false;
  void showFrameStats(bool shown);
  const FrameStats* frameStatsView() const { return frameStats_.get(); }

  struct Model {};
  Model model;

 private:
  void noteSender(const ChatVo& record);
  void showHistory(std::vector<ChatVo> lines);
  ChatView& ensureView();
  std::unique_ptr<ChatView> view_;
  std::unique_ptr<CrossChatView> crossView_;
  std::unique_ptr<OtherList> otherView_;
  std::unique_ptr<FrameStats> frameStats_;
};

}  // namespace client
