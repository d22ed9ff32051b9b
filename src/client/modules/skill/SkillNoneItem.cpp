/*
 * Switches an empty slot's row between closed and open. The touch handler is wired once and calls
 * whatever onTap_ holds at the release, so setClosed() and setOpen() only swap the callback along
 * with the look.
 */
#include "client/modules/skill/SkillNoneItem.h"

#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

namespace client {
namespace {
constexpr int kClosedColor = 3;
constexpr int kOpenColor = 2;
}  // namespace

SkillNoneItem::SkillNoneItem(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  uiToolsOf(ctx).initButtonEvent2(*child<engine::Widget>(kTouch),
                                  [this](engine::Widget&, engine::TouchEventType) {
                                    if (onTap_) onTap_();
                                  });
}

void SkillNoneItem::setClosed(const std::string& text, const std::string& hint) {
  auto label = child<engine::Label>(kText);
  label->setString(text);
  label->setTextColor(ColorUtils::engineColor(kClosedColor));
  child<engine::Node>(kLock)->setVisible(true);
  auto hintLabel = child<engine::Label>(kHint);
  hintLabel->setString(hint);
  hintLabel->setVisible(!hint.empty());
  child<engine::Widget>(kTouch)->setTouchEnabled(false);
  // Dropping the callback is also what makes isOpen() answer false.
  onTap_ = nullptr;
}

void SkillNoneItem::setOpen(const std::string& text, std::function<void()> onTap) {
  auto label = child<engine::Label>(kText);
  label->setString(text);
  label->setTextColor(ColorUtils::engineColor(kOpenColor));
  child<engine::Node>(kLock)->setVisible(false);
  // Hides a hint that an earlier setClosed() may have shown.
  child<engine::Node>(kHint)->setVisible(false);
  child<engine::Widget>(kTouch)->setTouchEnabled(true);
  onTap_ = std::move(onTap);
}

const std::string& SkillNoneItem::text() const { return child<engine::Label>(kText)->text(); }
// The callback is the only record of the state, so setOpen() needs a non-empty function for the
// row to count as open.
bool SkillNoneItem::isOpen() const { return onTap_ != nullptr; }

}  // namespace client
