#pragma once
// The fight settings window: which dropped equipment the server sells at once
// during the hang-up fight (white, green, blue, purple, another class's), and
// whether world and guild chat is closed. The six flags live on the server
// (13010, 13011 of the role controller); the chat switch is the client's.

#include <array>
#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"

namespace engine {
class CheckBox;
}

namespace client {

class FightSettings : public ScreenBase {
 public:
  static constexpr const char* kLayout = "fight/fightSetting.layout";
  static constexpr const char* kItemLayout = "fight/settingsItem.layout";
  static constexpr ChildRef kSave{"saveBtn"}, kCancel{"cancelBtn"}, kTitle{"title"};
  static constexpr ChildRef kBox{"checkBox"}, kText{"text"};
  static constexpr ChildRef kViewChildren[] = {kSave, kCancel, kTitle};
  static constexpr ChildRef kItemChildren[] = {kBox, kText};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"fight settings", kLayouts};
  static constexpr int kFlags = 6;
  static constexpr int kChatFlag = 6;

  // Builds the window with its six rows and opens it.
  explicit FightSettings(ClientContext& ctx);
  // Shows the window with the boxes set from the stored flags.
  void onEnter() override;
  // Box i (1 to 6) ticked when flag i of the stored flags is 1, cleared otherwise.
  void setConfig();
  // Sends the boxes as the new flags, switches the chat at once and hides the window.
  void save();

  engine::CheckBox& box(int flag) const { return *cb_list[static_cast<std::size_t>(flag - 1)]; }

 private:
  std::vector<std::shared_ptr<engine::CheckBox>> cb_list;
};

}  // namespace client
