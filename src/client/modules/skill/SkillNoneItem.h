#pragma once
// The row of an empty equipped slot: the lock, the text and the touch area
// (the skill screen's sets and a pet's skill slots).

#include <functional>
#include <string>

#include "client/base/ScreenBase.h"

namespace client {

// The row of an empty slot: the lock, the text and the touch area.
class SkillNoneItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/noneItem.layout";
  static constexpr ChildRef kLock{53}, kText{52}, kTouch{51}, kHint{"hint"};
  static constexpr ChildRef kRowChildren[] = {kLock, kText, kTouch, kHint};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"SkillNoneItem", kLayouts};

  explicit SkillNoneItem(ClientContext& ctx);
  // Closed: `text` in blue, the lock shown, no touch. Open: `text` in green, `onTap` on a release.
  void setClosed(const std::string& text, const std::string& hint = "");
  void setOpen(const std::string& text, std::function<void()> onTap);
  const std::string& text() const;
  bool isOpen() const;

 private:
  std::function<void()> onTap_;
};

}  // namespace client
