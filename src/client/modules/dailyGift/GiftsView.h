#pragma once
// The gift-code popup: a caption, a box for the code and the confirm button,
// which redeems the code as typed and closes the popup.

#include <memory>

#include "client/base/ScreenBase.h"

namespace engine {
class TextField;
}  // namespace engine

namespace client {

class GiftsView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "dailyGift/giftsView.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kText{"Panel_1/Text_1"}, kCode{"Panel_1/TextField_code"},
      kConfirm{"Panel_1/Button_confirm"}, kClose{"Panel_1/Button_close"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kText, kCode, kConfirm, kClose};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GiftsView", kLayouts};

  explicit GiftsView(ClientContext& ctx);

  // Resets the caption, the button and the box, and shows the popup.
  void refresh();
  engine::TextField& code() const { return *code_; }

 private:
  std::shared_ptr<engine::TextField> code_;
};

}  // namespace client
