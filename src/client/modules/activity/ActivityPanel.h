#pragma once
// What every activity panel shares: its layout on the UI_UP layer at depth 1,
// centred on the design screen; each opening fades it in, shows it and asks
// its data (`onShown`); closing hides it after the panel's own clean-up
// (`onClosed`). Panels are made on their first opening and kept for the run;
// they are not among the module manager's open views.

#include <functional>
#include <memory>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace engine {
class Button;
}

namespace client {

class ActivityController;

class ActivityPanel : public ScreenBase {
 public:
  ActivityPanel(ClientContext& ctx, const ScreenChildren& children);
  ~ActivityPanel() override;

  void onEnter() override;
  void onExit() override;
  bool isShown() const;

 protected:
  // Loads the panel's layout as its root on the UI_UP layer.
  void build(const char* layout);
  // Runs `tapped` when the button `ref` is tapped (button handling with growth).
  void onTap(const ChildRef& ref, std::function<void()> tapped);
  ActivityController& controller() const;
  // What an opening asks after showing the panel.
  virtual void onShown() {}
  // What closing stops and empties before the panel hides.
  virtual void onClosed() {}

  EventBindings bindings_;
};

// The panel of activity `id` (type 2 of the first-charge panel for the month card, 6), or nullptr for
// an id without one.
std::unique_ptr<ActivityPanel> makeActivityPanel(ClientContext& ctx, int id);

}  // namespace client
