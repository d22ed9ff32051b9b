#pragma once
// One exchange row of the element exchange page: the offer in rich text (the source's shards for the
// target's) and its button, which calls the row's callback.

#include <functional>
#include <memory>
#include <string>

#include "client/base/ScreenBase.h"
#include "engine/widgets/Widget.h"

namespace client {

class RichLabel;

class ElementItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/elementItem.layout";
  static constexpr ChildRef kPanel{"panel"}, kSure{"sureBtn"}, kWords{"wordPanel"};
  static constexpr ChildRef kItemChildren[] = {kPanel, kSure, kWords};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"ElementItem", kLayouts};

  static constexpr float kTextWidth = 560;
  static constexpr int kFontSize = 20;

  explicit ElementItem(ClientContext& ctx);
  ~ElementItem() override;

  // Shows the row's offer (rich-text markup).
  void updateView(const std::string& text);
  // What the row's button does (handed the button).
  void setCallback(std::function<void(engine::Widget& button)> callback) { callback_ = std::move(callback); }
  // The offer on show ("" before the first).
  std::string text() const;

 private:
  std::shared_ptr<RichLabel> words_;
  std::function<void(engine::Widget& button)> callback_;
};

}  // namespace client
