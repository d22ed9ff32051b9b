#pragma once
// Creates every feature controller at start, in a fixed order, so that all
// message handlers are registered before the first connection; and keeps the
// record of open views that the menu, the main screen and logout close at once.

#include <set>

namespace client {

class BaseView;
class ClientContext;

class ModulesManager {
 public:
  explicit ModulesManager(ClientContext& ctx);

  // Creates the controllers in their start-up order (the refining one is made on first use).
  void createControllers();

  // Records `view` unless it is recorded already.
  void addOpenList(BaseView* view);
  // Calls onExit of every view recorded when the call begins, then empties the record.
  void closeAllView();
  // When `view` is recorded: calls its onExit and forgets it. Otherwise nothing.
  void removeOpenView(BaseView* view);
  // The record itself.
  const std::set<BaseView*>& getAllView() const { return view_list; }
  // Forgets a view that is going away without closing it.
  void forget(BaseView* view) { view_list.erase(view); }

 private:
  ClientContext& ctx_;
  std::set<BaseView*> view_list;
};

}  // namespace client
