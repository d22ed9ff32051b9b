#pragma once
// The controller of the cross-server peak arena. The main screen asks its
// open state (38008) once per login; the answer fires PEAK_ARENA_IS_OPEN with
// the open flag (bool) and the seconds left (int).

#include "client/base/Controller.h"
#include "client/modules/peakArena/PeakArenaRecords.h"

namespace client {

class PeakArenaController : public Controller<PeakArenaController> {
 public:
  explicit PeakArenaController(ClientContext& ctx);
  const char* className() const override { return "PeakArenaController"; }

  // Asks the open state (38008, no fields).
  void getIsOpen();
  // "i" seconds of the open period left; 0 or less is closed. From the second answer of the run
  // on, a closed state sends the bottom menu back to its first tab.
  void response38008(const PeakArenaStateRecord& answer);

  struct Model {};
  Model model;
  int answers = 0;
};

}  // namespace client
