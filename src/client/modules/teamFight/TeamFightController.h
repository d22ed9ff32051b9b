#pragma once
// The team-fight hub behind the main screen's sixth button: a column of six
// event cards, each opening its event's own controller once its gate passes.
// The hub owns no message and no state beyond its screen.

#include <memory>

#include "client/base/Controller.h"

namespace client {

class TeamFightView;

class TeamFightController : public Controller<TeamFightController> {
 public:
  explicit TeamFightController(ClientContext& ctx);
  ~TeamFightController() override;
  const char* className() const override { return "TeamFightController"; }

  // Builds the hub on the first call (building shows it), else shows it again; closes every other
  // open screen first and records the hub as open.
  void onEnter() override;
  // Hides the hub.
  void onExit() override;
  // Builds the hub screen when it is missing.
  void init();
  TeamFightView* view() const { return view_.get(); }

 private:
  std::unique_ptr<TeamFightView> view_;
};

}  // namespace client
