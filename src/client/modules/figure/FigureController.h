#pragma once
// The character-screen controller: no messages; refreshes its view on FIGURE_UPDATE.

#include <optional>

#include "client/base/Controller.h"
#include "client/core/event/EventHandle.h"

namespace client {

class FigureController : public Controller<FigureController> {
 public:
  explicit FigureController(ClientContext& ctx);
  ~FigureController() override;
  const char* className() const override { return "FigureController"; }

  struct Model {};
  Model model;
  int figureUpdates = 0;

 private:
  std::optional<EventHandle> figureUpdate_;
};

}  // namespace client
