#pragma once
// The map controller. Logout cleans its map list.

#include "client/base/Controller.h"

namespace client {

class CopyController : public Controller<CopyController> {
 public:
  explicit CopyController(ClientContext& ctx);
  const char* className() const override { return "CopyController"; }

  // Removes the cells of the map list and clears the boss-fight mark.
  void clean();
  void onLogout() override { clean(); }

  struct Model {};
  Model model;
  bool bossFight = false;
  int cleanCount = 0;

 private:
  void registerAllProtocals();
};

}  // namespace client
