#pragma once
// The map controller. Logout cleans its map list.

#include <optional>

#include "client/base/Controller.h"

namespace client {

class CopyController : public Controller<CopyController> {
 public:
  explicit CopyController(ClientContext& ctx);
  const char* className() const override { return "CopyController"; }

  // Removes the cells of the map list and clears the boss-fight mark.
  void clean();
  void onLogout() override { clean(); }
  // Opens the map list; with a win rate the card of the boss to challenge shines.
  void onEnter(std::optional<int> rate);
  void onEnter() override { onEnter(std::nullopt); }
  // After every hang-up fight: the map list is asked again after a map boss fight.
  void refreshCopy();

  struct Model {};
  Model model;
  bool bossFight = false;
  int cleanCount = 0;

 private:
  void registerAllProtocals();
};

}  // namespace client
