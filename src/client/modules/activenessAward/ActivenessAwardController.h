#pragma once
// The daily activeness: the points of the day against five reward boxes and
// the targets that give them, each with a go action to the screen where the
// task is done. The model changes only with an activeness answer.

#include <memory>
#include <string_view>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/activenessAward/ActivenessRecords.h"

namespace client {

class ActivenessAwardView;

class ActivenessAwardController : public Controller<ActivenessAwardController> {
 public:
  explicit ActivenessAwardController(ClientContext& ctx);
  ~ActivenessAwardController() override;
  const char* className() const override { return "ActivenessAwardController"; }

  // Opens the window (an open view) and asks the state.
  void onEnter() override;
  void onExit() override;
  void getActiveData() { send(ActivenessRequest{}); }
  // Claims the box that needs `value` points.
  void getAward(int value) { send(ActivenessAwardRequest{static_cast<std::int16_t>(value)}); }
  // Runs the go action of target `id` (nothing for an id without one).
  void turnTo(int id);

  void response34001(const ActivenessRecord& answer);
  void response34002(const ActivenessAwardAnswer& answer);

  struct Model {
    int ownAwardValue = 0;
    // Finished targets first.
    std::vector<ActivenessTargetVo> targetVoList;
    std::vector<ActivenessAwardVo> awardVoList;
    bool arrived = false;
  };
  Model model;
  ActivenessAwardView* view() const { return view_.get(); }

 private:
  std::unique_ptr<ActivenessAwardView> view_;
};

// The activeness words, which are the claim's result texts as well: "" for a number without one.
std::string_view activenessWord(int number);

}  // namespace client
