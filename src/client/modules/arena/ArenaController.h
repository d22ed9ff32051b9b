#pragma once
// The arena controller: the ladder of the own server. It asks the arena state
// (once per login on opening, again from the change button and the server's
// push), sends challenges (the fight plays on the hang-up fight as its next
// report, titled with the opponent's name), buys attempts and runs the honour shop.

#include <map>
#include <memory>
#include <string>

#include "client/base/Controller.h"
#include "client/modules/arena/ArenaRecords.h"

namespace client {

class ArenaView;
class ArenaShop;

class ArenaController : public Controller<ArenaController> {
 public:
  static constexpr int kOpenLevel = 10;

  explicit ArenaController(ClientContext& ctx);
  ~ArenaController() override;
  const char* className() const override { return "ArenaController"; }
  void onLogout() override { oneTimeSign = false; }

  // Below level 10 a note; otherwise the arena screen, asking the state on the first opening of a login.
  void onEnter() override;
  void onExit() override;
  void openShopView();
  void openRankView();

  void request21001();
  void request21002(std::int32_t id, int serverId, int platId);
  void request21003();
  void request21004();
  void request21010();
  void request21011(int slotId);
  void request21012();

  void response21001(const ArenaStateRecord& state);
  void response21002(const ArenaChallengeAnswer& answer);
  void response21003(const ArenaPriceRecord& price);
  void response21004(const ArenaBuyAnswer& answer);
  void response21010(const ArenaShopRecord& shop);
  void response21011(const ArenaShopResult& answer) { shopResult(answer); }
  void response21012(const ArenaShopResult& answer) { shopResult(answer); }

  struct Model {
    int had_buy = 0;
  };
  Model model;
  // Every opponent's name by player key; only grows.
  std::map<std::string, std::string> player_name;
  // True once the state was asked since login.
  bool oneTimeSign = false;

  ArenaView* view() const { return view_.get(); }
  ArenaShop* shopView() const { return shopView_.get(); }

 private:
  void shopResult(const ArenaShopResult& answer);
  std::string langEntry(const char* table, int result) const;

  std::unique_ptr<ArenaView> view_;
  std::unique_ptr<ArenaShop> shopView_;
};

}  // namespace client
