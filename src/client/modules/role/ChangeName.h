#pragma once
// The rename popup of the role (kind 1) and of the player's guild (kind 2):
// a title, a prompt, a text field, confirm and close. The server's answer
// decides whether the name is accepted; the client sets no limit.

#include <memory>

#include "client/base/ScreenBase.h"

namespace engine {
class Button;
class Label;
class TextField;
}  // namespace engine

namespace client {

class ChangeName : public ScreenBase {
 public:
  static constexpr const char* kLayout = "role/changeName.layout";
  static constexpr ChildRef kTitle{"Text_title"};
  static constexpr ChildRef kPrompt{"Text_prompt"};
  static constexpr ChildRef kField{"TextField_name"};
  static constexpr ChildRef kConfirm{"Button_ok"};
  static constexpr ChildRef kClose{"Button_close"};
  static constexpr ChildRef kViewChildren[] = {kTitle, kPrompt, kField, kConfirm, kClose};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"ChangeName", kLayouts};

  explicit ChangeName(ClientContext& ctx);

  // Sets the popup up for `kind`, empties the field and shows it with the opening animation.
  void open(int kind);
  void onExit() override;

  int kind() const { return kind_; }
  engine::TextField& field() const { return *field_; }

 private:
  void confirm();

  int kind_ = 1;
  std::shared_ptr<engine::Label> title_, prompt_;
  std::shared_ptr<engine::TextField> field_;
};

}  // namespace client
