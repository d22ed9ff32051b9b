#pragma once
// The controller of the elements. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include "client/base/Controller.h"
#include "client/modules/element/ElementRecords.h"

namespace client {

class ElementController : public Controller<ElementController> {
 public:
  explicit ElementController(ClientContext& ctx);
  const char* className() const override { return "ElementController"; }

  static constexpr int kOpenLevel = 100;

  // Asks the element state (40001); the answer hands the four steps to the character screen.
  void requestElementInfo();
  // The element screen; refused below role level 100.
  void onEnter() override;
  void response40001(const ElementStateRecord& answer);

  struct Model {};
  Model model;
};

}  // namespace client
