#pragma once
// The character-screen controller: tab 3 of the bottom menu, and the one entry
// through which the client opens another player's popup and the own role-info
// card. No messages; the character screen redraws on every FIGURE_UPDATE.

#include <memory>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/role/RoleVo.h"

namespace client {

class FigureView;
class OthersInfo;
class RoleInfo;

class FigureController : public Controller<FigureController> {
 public:
  explicit FigureController(ClientContext& ctx);
  ~FigureController() override;
  const char* className() const override { return "FigureController"; }

  // Opens the character screen (made on the first call), records it as open and asks the element
  // state; never refuses.
  void onEnter() override;
  // Another player's popup with `record` (made on the first call); not recorded as open.
  void showOthersInfo(const RoleVo& record);
  // The own role-info card (made on the first call), recorded as open.
  void showRoleInfo();
  // The four element steps (fire, earth, wind, water) for the character screen, once it exists.
  void updateElementView(const std::vector<int>& steps);

  bool figureShowing() const;
  FigureView* view() const { return view_.get(); }
  OthersInfo* otherView() const { return otherView_.get(); }
  RoleInfo* roleView() const { return roleView_.get(); }

  struct Model {};
  Model model;

 private:
  EventBindings bindings_;
  std::unique_ptr<FigureView> view_;
  std::unique_ptr<OthersInfo> otherView_;
  std::unique_ptr<RoleInfo> roleView_;
};

}  // namespace client
