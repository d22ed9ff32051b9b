#pragma once
// The controller of refining: made on the first opening of the refining screen from the equipment popup.
// Asks the next refine's costs and bonus, sends the refine, and tells the screen through its own
// dispatcher.

#include <memory>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/refine/RefineRecords.h"

namespace client {

class RefineView;

class RefineController : public Controller<RefineController> {
 public:
  static constexpr const char* kSound = "sounds/equip.mp3";

  explicit RefineController(ClientContext& ctx);
  ~RefineController() override;
  const char* className() const override { return "RefineController"; }

  // Shows the refining screen for `item` (built on first use) and records it on the open-view list.
  void onEnter(const GoodsPtr& item);
  using BaseController::onEnter;
  void onExit() override;

  void request16041(int id);
  void request16042(int id);
  void response16041(const RefineInfoRecord& info);
  void response16042(const RefineDoneRecord& done);

  RefineView* view() const { return view_.get(); }
  // Its own events (RefineEventType).
  EventSystem refineEventDispatcher;

 private:
  std::unique_ptr<RefineView> view_;
};

}  // namespace client
