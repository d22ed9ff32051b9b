#pragma once
// The controller of the timed activities. The main screen asks the state of
// the activities once per login; each answer fires the global event its icon
// row listens to (payloads in ActivityEvents.h). The panels are the
// activity feature's own.

#include <string>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class ActivityController : public Controller<ActivityController> {
 public:
  explicit ActivityController(ClientContext& ctx);
  const char* className() const override { return "ActivityController"; }

  void request30030();
  void request30070();
  void request30120();
  void request30150();
  void getRedateInfos();
  void request30000();
  void request30090();
  // Opens the panel of activity `id`.
  void openActivityById(int id);
  void openCrossLimit();
  // The level caption of the activity and skill rows ("100级", "1转1", "2转").
  std::string getLevelDec(int lv) const;

  void response30000();
  void response30030();
  void response30070();
  void response30090();
  void response30120();
  void response30150();
  void response30160();

  struct Model {};
  Model model;
  // The activity whose panel was asked last.
  int act_type = 0;
  // Private dispatcher of this feature's own event ids.
  EventSystem eventDispatcher;

 private:
  void registerAllProtocals();
};

}  // namespace client
