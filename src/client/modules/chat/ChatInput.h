#pragma once
// The chat box shared by the chat window and the cross-server popup: the edit
// box, the expression button and the expression panel of 25 expressions, and
// the send button's six-second cool-down.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"

namespace client {

class ClientContext;

class ChatInput {
 public:
  static constexpr int kMaxLength = 30;
  static constexpr int kCoolDownSeconds = 6;
  static constexpr int kPickerExpression = 15;
  static constexpr double kPanelSeconds = 0.1;

  // Builds the box, the expression button and the closed panel under `parent`, the box's left
  // edge at `boxAt`; `send` is the send button whose title shows the cool-down.
  ChatInput(ClientContext& ctx, engine::Node& parent, engine::Vec2 boxAt, engine::Button& send);

  engine::EditBox& box() const { return *box_; }
  engine::Node& panel() const { return *panel_; }
  engine::Button& expressionButton() const { return *picker_; }
  bool panelOpen() const { return open_sp_; }
  bool coolingDown() const { return sendChat_; }

  // true: opens the panel when closed, closes it when open; false: closes it.
  void showExpression(bool toggle);
  // Starts the cool-down: the send button counts down and the next send waits 6 s.
  void startCoolDown();
  void setVisible(bool visible);

 private:
  ClientContext& ctx_;
  engine::Button& send_;
  std::shared_ptr<engine::EditBox> box_;
  std::shared_ptr<engine::Button> picker_;
  engine::NodePtr panel_;
  bool open_sp_ = false;
  bool sendChat_ = false;
};

}  // namespace client
