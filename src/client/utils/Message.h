#pragma once
// Floating messages in the middle of the screen: a queue of at most six waiting
// messages, played one after another from the runner, with labels from a pool.
// Each line stands on a dark plate, so that it reads over any screen; when a
// message starts, the lines of the one before rise above it while they fade,
// so two messages never cover each other.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/RunObject.h"
#include "client/core/Runner.h"
#include "client/utils/Colors.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetContext.h"
#include "support/LifetimeGuard.h"

namespace client {

struct MessageLine {
  std::string text;
  std::optional<Color4B> color;  // palette green when absent
  std::optional<int> fontSize;   // 32 when absent
};

class Message : public RunObject {
 public:
  static constexpr int kMaxWaiting = 6;
  // The most lines one message plays (a tenth of a second each): a longer list ends in "……",
  // so a message queued after it waits under three seconds (the role announces 17 attributes at most).
  static constexpr std::size_t kMostLines = 20;
  static constexpr int kRunPriority = 3;
  static constexpr int kDefaultFontSize = 32;
  static constexpr float kLineSpacing = 36;
  static constexpr double kLineInterval = 0.1;
  static constexpr double kPauseAfterLines = 0.6;
  static constexpr int kLineTimerTag = 5201;
  // The node on the top layer that holds the lines on screen.
  static constexpr const char* kHolderName = "floatingMessages";
  static constexpr uint8_t kOutlineAlpha = 135;
  // The plate behind each line (a child of its label, named kPlateName): as tall as the line spacing, so
  // the plates of a group join into one, and wider than the text by a margin on each side.
  static constexpr const char* kPlateName = "plate";
  static constexpr engine::Color3 kPlateColor{12, 16, 24};
  static constexpr uint8_t kPlateOpacity = 170;
  static constexpr float kPlateMargin = 14;
  // The lines of the message before rise out of the new one's way before its first line shows, to stand
  // this far above its top line's plate.
  static constexpr double kMakeWaySeconds = kLineInterval;
  static constexpr float kGroupGap = 6;

  // The line holder and the pause node go on `topLayer`.
  Message(engine::WidgetContext context, engine::Node& topLayer, Runner& runner);
  ~Message() override;

  // Queues a message of one line.
  void showMsg(const std::string& text, std::optional<int> fontSize = {}, std::optional<Color4B> color = {});
  void showMsg(long long number, std::optional<int> fontSize = {}, std::optional<Color4B> color = {});
  // Queues one message of these lines (the first kMostLines); an empty list is ignored.
  void showMsgs(std::vector<MessageLine> lines);

  void Update(double now_time, double elapse_time) override;

  int total_index() const { return total_index_; }
  int str_index() const { return str_index_; }
  bool show_sign() const { return show_sign_; }
  const std::vector<std::shared_ptr<engine::Label>>& label_list() const { return label_list_; }
  std::size_t poolSize() const { return lable_stack_.size(); }
  engine::Node& holder() const { return *holder_; }

 private:
  void play(std::vector<MessageLine> lines);
  // Fades out the lines still shown, raising them above a new message of `lines` lines.
  void makeWay(std::size_t lines);
  void addLine(const std::vector<MessageLine>& lines, int k);
  static void fitPlate(engine::Label& label);
  void release(const std::shared_ptr<engine::Label>& label);

  engine::WidgetContext context_;
  Runner& runner_;
  std::map<int, std::vector<MessageLine>> queue_;
  int total_index_ = 0;
  int str_index_ = 1;
  bool show_sign_ = true;
  std::vector<std::shared_ptr<engine::Label>> label_list_;
  std::vector<std::shared_ptr<engine::Label>> lable_stack_;
  engine::NodePtr holder_;
  engine::NodePtr pause_;
  support::LifetimeGuard life_;
};

class ClientContext;
// The context's floating messages.
Message& messageOf(ClientContext& ctx);
}  // namespace client
