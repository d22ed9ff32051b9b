#pragma once
// The top-up prompt: a modal panel on the top layer with a rich description, a
// charge button that opens the top-up screen and a close button. Built once and
// hidden, never destroyed; it is not one of the module manager's open views.

#include <functional>
#include <memory>
#include <string>

#include "client/base/ScreenParts.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/scene/Node.h"
#include "support/LifetimeGuard.h"

namespace client {

class ChargeView {
 public:
  static constexpr const char* kLayout = "commonUI/chargeView.layout";
  static constexpr float kWordsWidth = 475, kWordsHeight = 200;
  static constexpr float kWordsX = 253, kWordsY = 20;

  static constexpr ChildRef kPanel{"panel"}, kChargeButton{"panel/chargeBtn"}, kCloseButton{"panel/closeBtn"},
      kWordsPanel{"panel/wordsPanel"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kChargeButton, kCloseButton, kWordsPanel};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"ChargeView", kLayouts};

  // What the charge button opens after the prompt hides (the top-up screen).
  using OpenTopUp = std::function<void()>;

  // Loads the prompt onto `topLayer`, centred and hidden.
  ChargeView(engine::LayoutCache& layouts, const UITools& tools, engine::Node& topLayer, OpenTopUp openTopUp);
  ~ChargeView();

  // Shows the prompt with `richText` as its description, in front of its layer with the opening fade.
  void onEnter(const std::string& richText);
  // Hides the prompt.
  void onExit();

  bool isOpen() const { return root_->isVisible(); }
  engine::Node& root() const { return *root_; }
  engine::Node& chargeButton() const { return *chargeBtn_; }
  engine::Node& closeButton() const { return *closeBtn_; }
  RichLabel& words() const { return *words_; }

 private:
  void charge();
  ScreenParts parts_;
  engine::NodePtr root_, panel_, chargeBtn_, closeBtn_, wordsPanel_;
  std::shared_ptr<RichLabel> words_;
  OpenTopUp openTopUp_;
  support::LifetimeGuard life_;
};

}  // namespace client
