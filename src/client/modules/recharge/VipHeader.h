#pragma once
// The VIP header the top-up window and the VIP pager share: the progress bar
// towards the next level, the text of what is missing (or that the top is
// reached), and the current and next level icons, drawn from the role's VIP
// level and experience.

#include <memory>

#include "engine/scene/Node.h"
#include "engine/widgets/WidgetContext.h"

namespace engine {
class ImageView;
class LoadingBar;
}  // namespace engine

namespace client {

class ClientContext;
class RichLabel;

class VipHeader {
 public:
  static constexpr int kFontSize = 22;
  static constexpr float kTextWidth = 400;
  static constexpr int kTopColor = 12;
  static constexpr int kLevelColor = 2;

  // The text is made under `textHolder` on the first drawing.
  VipHeader(ClientContext& ctx, engine::WidgetContext widgets, std::shared_ptr<engine::LoadingBar> bar,
            std::shared_ptr<engine::Node> textHolder, std::shared_ptr<engine::ImageView> current,
            std::shared_ptr<engine::ImageView> next);

  // Draws the role's VIP state (nothing before the role's record).
  void draw();
  // The markup shown (empty before the first drawing).
  std::string text() const;

 private:
  ClientContext& ctx_;
  engine::WidgetContext widgets_;
  std::shared_ptr<engine::LoadingBar> bar_;
  std::shared_ptr<engine::Node> holder_;
  std::shared_ptr<engine::ImageView> current_, next_;
  std::shared_ptr<RichLabel> text_;
};

// The markup of "再充值 <n>钻石 即可成为 VIP<level>" for the header and the VIP pager.
std::string vipMissingText(ClientContext& ctx, int missing, int nextLevel);

}  // namespace client
