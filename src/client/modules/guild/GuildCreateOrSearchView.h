#pragma once
// The guild search and creation window: one edit box of at most six
// characters; a search sends what was typed, a creation first checks the
// diamonds and the name, then asks before it sends.

#include <memory>

#include "client/base/ScreenBase.h"

namespace engine {
class EditBox;
}  // namespace engine

namespace client {

class GuildCreateOrSearchView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildSelectAndCreate.layout";
  static constexpr ChildRef kTitle{"title"}, kAction{"actionBtn"}, kClose{"closeBtn"},
      kBoxHolder{"boxHolder"};
  static constexpr ChildRef kViewChildren[] = {kTitle, kAction, kClose, kBoxHolder};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildCreateOrSearchView", kLayouts};
  static constexpr int kMaxLength = 6;

  explicit GuildCreateOrSearchView(ClientContext& ctx);
  void refresh(int type);
  void btnHandler();
  void onExit() override;
  void deleteAll();
  engine::EditBox& box() const { return *box_; }
  int type = 0;

 private:
  std::shared_ptr<engine::EditBox> box_;
};

}  // namespace client
