#pragma once
// The top banner: system broadcasts (rich text) one after another, 2.8 s each.

#include <deque>
#include <memory>
#include <string>

#include "client/utils/RichLabel.h"
#include "engine/widgets/Sprite.h"
#include "support/LifetimeGuard.h"

namespace client {

class Notice {
 public:
  enum State { kHidden = 0, kOpening = 1, kShowing = 2, kClosing = 3 };
  static constexpr int kDepth = 5;
  static constexpr double kTextSeconds = 2.8;
  static constexpr std::size_t kMaxWaiting = 8;
  static constexpr std::size_t kKeptWhenFull = 7;

  // The banner goes on `uiUpLayer`, hidden.
  Notice(engine::WidgetContext context, engine::Node& uiUpLayer);
  ~Notice();

  // Queues a rich text; opens the banner when it is hidden or closing.
  void showMsg(const std::string& richText);

  int state() const { return state_; }
  const std::deque<std::string>& string_list() const { return string_list_; }
  engine::Sprite& banner() const { return *banner_; }
  RichLabel& label() const { return *label_; }

 private:
  void open();
  void show();
  void close();
  void tick();

  int state_ = kHidden;
  std::deque<std::string> string_list_;
  std::shared_ptr<engine::Sprite> banner_;
  std::shared_ptr<RichLabel> label_;
  support::LifetimeGuard life_;
};

class ClientContext;
// The context's banner.
Notice& noticeOf(ClientContext& ctx);
}  // namespace client
