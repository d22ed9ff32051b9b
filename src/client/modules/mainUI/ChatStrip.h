#pragma once
// The main screen's chat strip: the chat lines that arrive, one at a time,
// three seconds each. It stretches open when a line arrives while it is
// closed and closes the same way when no line is left. Its animations and
// its 3-s repeat are actions on the strip, so they go on while the main
// screen is hidden and the queue keeps draining.

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

class RichLabel;

class ChatStrip {
 public:
  enum State { HIDDEN = 0, OPENING = 1, SHOWING = 2, CLOSING = 3 };
  static constexpr const char* kImage = "recharge/res/bg.png";
  static constexpr float kHeight = 155;
  static constexpr float kLabelWidth = 550;
  static constexpr double kLineSeconds = 3;
  static constexpr std::size_t kMaxQueued = 5;
  static constexpr std::size_t kKeptWhenFull = 4;

  // The strip goes on `parent` (the main screen's root) when the first line arrives.
  ChatStrip(engine::WidgetContext context, engine::Node& parent) : context_(context), parent_(parent) {}

  void insertChat(const std::string& line);

  int state() const { return state_; }
  const std::deque<std::string>& chat_list() const { return chat_list_; }
  engine::Node* chatNode() const { return chatNode_.get(); }
  RichLabel* chatLabel() const { return chatLabel_.get(); }

 private:
  void create();
  void open();
  void show();
  void step();
  void close();

  engine::WidgetContext context_;
  engine::Node& parent_;
  std::deque<std::string> chat_list_;
  int state_ = HIDDEN;
  std::shared_ptr<engine::ImageView> chatNode_;
  std::shared_ptr<RichLabel> chatLabel_;
};

}  // namespace client
