#pragma once
// Creates every feature controller at start, in a fixed order, so that all
// message handlers are registered before the first connection; and keeps the
// record of open views that the menu, the main screen and logout close at once.
// The one list of controllers is src/client/modules/ModulesManager.cpp: a new
// feature adds its line there.

#include <vector>

#include "client/base/BaseController.h"

namespace client {

class BaseView;
class ClientContext;

class ModulesManager {
 public:
  explicit ModulesManager(ClientContext& ctx);

  // Creates the controllers in their start-up order (the refining one is made on first use).
  void createControllers();
  // Runs `hook` over every controller: first those that declare a place for it
  // (BaseController::hookPlace; the game scene opens the fight, chat and menu in
  // that order; logout closes the menu, fight, chat, maps and main screen in
  // that order), lowest place first, then all the others in creation order.
  void runHook(ControllerHook hook);

  // Records `view` unless it is recorded already (the record keeps the order of opening).
  void addOpenList(BaseView* view);
  // Calls onExit of every view recorded when the call begins, in the order they
  // were recorded, then empties the record.
  void closeAllView();
  // When `view` is recorded: calls its onExit and forgets it. Otherwise nothing.
  void removeOpenView(BaseView* view);
  // A screen's own close: `view` closes as removeOpenView does, and when no screen stays open the main
  // screen shows, so that closing never leaves the player on an empty scene.
  void closeScreen(BaseView* view);
  // The record itself.
  const std::vector<BaseView*>& getAllView() const { return view_list; }
  // Forgets a view that is going away without closing it.
  void forget(BaseView* view);

 private:
  ClientContext& ctx_;
  std::vector<BaseView*> view_list;
};

// The context's module manager (made by UpdateEnd; asserted before).
ModulesManager& modulesOf(ClientContext& ctx);
}  // namespace client
