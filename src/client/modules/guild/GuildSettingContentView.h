#pragma once
// The small editor of the guild's management page: the notice (mode 1, a
// text field filled from the guild's notice) or the entry condition (mode 2,
// a box that keeps the number last typed). Confirming sends it and closes.

#include <memory>

#include "client/base/ScreenBase.h"

namespace engine {
class EditBox;
}  // namespace engine

namespace client {

class GuildSettingContentView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildSettingContent.layout";
  static constexpr ChildRef kTitle{"Text_1"}, kNotice{"TextField_1"}, kBoxHolder{"boxHolder"},
      kClose{"Button_1"}, kConfirm{"Button_2"};
  static constexpr ChildRef kViewChildren[] = {kTitle, kNotice, kBoxHolder, kClose, kConfirm};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildSettingContentView", kLayouts};
  static constexpr int kNoticeMode = 1, kConditionMode = 2;

  explicit GuildSettingContentView(ClientContext& ctx);
  ~GuildSettingContentView() override;
  void refresh(int mode);
  void confirm();
  void onExit() override;

  int type() const { return type_; }
  engine::EditBox* numberBox() const { return box_.get(); }

 private:
  int type_ = 0;
  std::shared_ptr<engine::EditBox> box_;
};

// The entry condition typed: its whole number, 0 when it is empty or not a number.
int parseFightCondition(const std::string& text);

}  // namespace client
